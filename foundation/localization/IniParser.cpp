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

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}
}  // namespace

void IniParser::Parse(std::string_view text) {
    Close();
    Section* current = nullptr;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;

        if (line.size() >= 3 && line.front() == '[' && line.back() == ']') {
            std::string name(line.substr(1, line.size() - 2));
            if (index_.count(name)) {
                current = nullptr;
            } else {
                index_[name] = sections_.size();
                sections_.push_back({std::move(name), {}});
                current = &sections_.back();
            }
            continue;
        }
        if (!current) continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        std::string key(Trim(line.substr(0, eq)));
        bool known = false;
        for (auto& [k, v] : current->keys) known = known || k == key;
        if (!known)
            current->keys.emplace_back(std::move(key), std::string(Trim(line.substr(eq + 1))));
    }
}

bool IniParser::Open(const std::string& path) {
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
    return static_cast<bool>(out.flush());
}

void IniParser::Close() {
    sections_.clear();
    index_.clear();
}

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
    if (!s) return nullptr;
    for (auto& [k, v] : s->keys)
        if (k == key) return &v;
    return nullptr;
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
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    std::string clean = OneLine(value);
    for (auto& [k, v] : s->keys) {
        if (k == key) {
            v = std::move(clean);
            return;
        }
    }
    s->keys.emplace_back(OneLine(key), std::move(clean));
}

std::string IniParser::ToText() const {
    std::string text;
    for (const Section& s : sections_) {
        text += "[" + s.name + "]\n";
        for (auto& [k, v] : s.keys) text += k + "=" + v + "\n";
    }
    return text;
}
