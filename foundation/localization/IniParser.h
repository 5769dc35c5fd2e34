#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The INI dialect of the game's text resources and the house-ads status files. Lines are
// trimmed; "[name]" (at least three characters) opens a section and a repeated section is
// skipped with its keys; "key = value" splits at the first '=' when that is not the line's first
// character, and the first value of a repeated key wins. Everything else is ignored, and
// look-ups are case-sensitive. Parsing and look-ups take time linear in the text.
class IniParser {
public:
    // Replaces what was held with the parsed text.
    void Parse(std::string_view text);
    // Reads and parses a file; false (nothing held) when it can't be read.
    bool Open(const std::string& path);
    // Writes the held sections and keys in their order; false when the file can't be written.
    bool Save(const std::string& path) const;
    void Close();

    bool HasSection(const std::string& section) const;
    bool HasKey(const std::string& section, const std::string& key) const;
    // Null when the section or the key is absent.
    const std::string* Find(const std::string& section, const std::string& key) const;
    std::string GetValue(const std::string& section, const std::string& key,
                         const std::string& defaultValue = "") const;
    // Adds the section and the key as needed. Line breaks would end the value early on the next
    // read, so they are written as blanks.
    void SetValue(const std::string& section, const std::string& key, const std::string& value);

    std::string ToText() const;
    size_t sectionCount() const { return sections_.size(); }

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
        std::map<std::string, size_t> keyIndex;  // where each key stands in keys

        const std::string* Find(const std::string& key) const;
        // Adds the key with its value; a key already there keeps its value and false is returned.
        bool Add(std::string key, std::string value);
    };
    Section* FindSection(const std::string& name);
    const Section* FindSection(const std::string& name) const;

    std::vector<Section> sections_;
    // Ordered maps, not hash tables: no choice of names in a file can make look-ups slow.
    std::map<std::string, size_t> index_;
};
