/*
 * Reads, edits and writes INI text held in memory. Sections and keys live in vectors that keep
 * their order, with maps from name to position for lookup, so both must change together. Parse and
 * Open discard the former content first. When parsing, the first of two equal sections or keys
 * wins, while SetValue replaces an existing value.
 */
#include "foundation/localization/IniParser.h"

#include <fstream>
#include <sstream>

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// Each break character becomes one blank, so "a\r\nb" gets two blanks between the letters.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}
}  // namespace

const std::string* IniParser::Section::Find(const std::string& key) const {
    auto it = keyIndex.find(key);
    // The pointer leads into the vector and goes stale once a key is added to this section.
    return it == keyIndex.end() ? nullptr : &keys[it->second].second;
}

bool IniParser::Section::Add(std::string key, std::string value) {
    // The position is taken before the append, so it is the index the new pair will get. A
    // duplicate key leaves both containers unchanged.
    auto [it, added] = keyIndex.try_emplace(key, keys.size());
    if (added) keys.emplace_back(std::move(key), std::move(value));
    return added;
}

void IniParser::Parse(std::string_view text) {
    Close();
    Section* current = nullptr;
    size_t pos = 0;
    // The last line needs no line break: its end is set to the text size, and pos then moves past
    // it and ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;

        // At least three characters are needed, so "[]" is not a header.
        if (line.size() >= 3 && line.front() == '[' && line.back() == ']') {
            std::string name(line.substr(1, line.size() - 2));
            if (index_.count(name)) {
                // A repeated section is skipped whole: with no current section, its keys are
                // dropped until the next new header.
                current = nullptr;
            } else {
                index_[name] = sections_.size();
                sections_.push_back({std::move(name), {}, {}});
                // Growing the vector can move the sections, so the pointer is taken anew after
                // each append.
                current = &sections_.back();
            }
            continue;
        }
        if (!current) continue;
        size_t eq = line.find('=');
        // Lines without '=' or with nothing before it are ignored.
        if (eq == std::string_view::npos || eq == 0) continue;
        // The first '=' splits the line: "a = b=c" gives key "a" and value "b=c".
        current->Add(std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))));
    }
}

bool IniParser::Open(const std::string& path) {
    // Runs before the file is opened, so a failed Open leaves the parser empty.
    Close();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str());
    return true;
}

bool IniParser::Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << ToText();
    // Flushing here lets a late write error show in the result.
    return static_cast<bool>(out.flush());
}

void IniParser::Close() {
    sections_.clear();
    index_.clear();
}

// The pointer is valid until a section is added or the content is closed.
IniParser::Section* IniParser::FindSection(const std::string& name) {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const IniParser::Section* IniParser::FindSection(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sections_[it->second];
}

bool IniParser::HasSection(const std::string& section) const {
    return FindSection(section);
}

bool IniParser::HasKey(const std::string& section, const std::string& key) const {
    return Find(section, key) != nullptr;
}

const std::string* IniParser::Find(const std::string& section, const std::string& key) const {
    const Section* s = FindSection(section);
    return s ? s->Find(key) : nullptr;
}

std::string IniParser::GetValue(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    const std::string* value = Find(section, key);
    return value ? *value : defaultValue;
}

void IniParser::SetValue(const std::string& section, const std::string& key,
                         const std::string& value) {
    Section* s = FindSection(section);
    if (!s) {
        index_[section] = sections_.size();
        sections_.push_back({section, {}, {}});
        s = &sections_.back();
    }
    // A line break would split the entry when the saved text is parsed again. The search below
    // must use the cleaned key, as that is the form stored.
    std::string cleanKey = OneLine(key);
    if (auto it = s->keyIndex.find(cleanKey); it != s->keyIndex.end()) {
        s->keys[it->second].second = OneLine(value);
        return;
    }
    s->Add(std::move(cleanKey), OneLine(value));
}

// Writes sections and keys in stored order. Comments and skipped lines of the source text were not
// kept, so they do not come back.
std::string IniParser::ToText() const {
    std::string text;
    for (const Section& s : sections_) {
        text += "[" + s.name + "]\n";
        for (auto& [k, v] : s.keys) text += k + "=" + v + "\n";
    }
    return text;
}
