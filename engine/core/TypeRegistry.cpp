/*
 * Stores the descriptions of reflected types and enums and finds them by C++ type or by name. The
 * maps keyed by type own the infos through unique_ptr, while byName_ holds plain pointers into
 * them, so the two must be updated together. Because each info sits on the heap, its address
 * survives growth of the maps. The lookups report a miss with null, false or an empty name instead
 * of throwing. The helpers at the end are what TypeBuilder uses to fill a TypeInfo.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

void FieldReadContext::Error(const std::string& message) {
    if (!logErrors) return;
    // Gives "a.json at /speed: message", or "a.json: message" when path is empty.
    Log::Error(file + (path.empty() ? std::string() : " at " + path) + ": " + message);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (auto& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    // Compares info addresses, not names. A type counts as its own kind, and a null other gives
    // false.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so registration works even from another file's static initialiser.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Emplace(std::type_index type, std::string name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    // Taken before the move, which empties info but leaves the object where it is.
    TypeInfo* raw = info.get();
    byType_[type] = std::move(info);
    byName_[raw->name] = raw;
    return *raw;
}

void TypeRegistry::Rename(TypeInfo& info, std::string newName) {
    if (info.name == newName) return;
    auto it = byName_.find(info.name);
    // Another type may have taken over this name since; its entry must stay, so only one that
    // points to this info is erased.
    if (it != byName_.end() && it->second == &info) byName_.erase(it);
    info.name = std::move(newName);
    byName_[info.name] = &info;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    auto it = byName_.find(std::string(fullName));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const {
    if (const TypeInfo* t = Find(name)) return t;
    const TypeInfo* found = nullptr;
    for (auto& [key, info] : byName_) {
        size_t dot = key.rfind('.');
        // "SkinsManager" matches the key "Skins.SkinsManager". Keys without a dot can be skipped,
        // as Find() has already tried the exact name.
        if (dot != std::string::npos && std::string_view(key).substr(dot + 1) == name) {
            // The map has no fixed order, so choosing one of two matches would be arbitrary.
            if (found) return nullptr;  // ambiguous
            found = info;
        }
    }
    return found;
}

TypeInfo& TypeRegistry::EmplaceUnregistered(const std::type_info& type) {
    std::string name = DemangledName(type);
    // The warning uses name, so it must come before the move below.
    Log::Warning("[TypeRegistry] " + name +
                 " was used before it was registered; registering it under its C++ name. Add it "
                 "to its module's type registration.");
    return Emplace(type, std::move(name));
}

const std::string* EnumInfo::NameOf(int64_t value) const {
    for (auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

bool EnumInfo::ValueOf(std::string_view valueName, int64_t& out) const {
    for (auto& [n, v] : values) {
        // The match is exact, including case. An unknown name leaves out untouched.
        if (n == valueName) {
            out = v;
            return true;
        }
    }
    return false;
}

EnumInfo& TypeRegistry::EmplaceEnum(const std::type_info& type) {
    auto& slot = enums_[type];
    // An existing info is reused, so pointers from FindEnum() stay valid when an enum is
    // registered again. Its values are left for RegisterEnum() to compare and replace.
    if (!slot) slot = std::make_unique<EnumInfo>();
    slot->type = type;
    slot->name = DemangledName(type);
    return *slot;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : it->second.get();
}

std::vector<const EnumInfo*> TypeRegistry::AllEnums() const {
    std::vector<const EnumInfo*> all;
    // The order follows the hash map and is unspecified; callers that need a stable list must sort
    // it.
    for (auto& [k, v] : enums_) all.push_back(v.get());
    return all;
}

const std::string& TypeRegistry::EnumName(std::type_index type, int64_t value) const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no name.
    static const std::string none;
    const EnumInfo* info = FindEnum(type);
    const std::string* name = info ? info->NameOf(value) : nullptr;
    return name ? *name : none;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (auto& [k, v] : byType_) all.push_back(v.get());
    return all;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The returned buffer is malloc'ed and must be released with free(). On failure it is null,
    // which free() accepts, and the raw type name is used.
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : type.name();
    std::free(d);
    // Engine-style dotted names.
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // "Skins::SkinsManager" becomes "Skins.SkinsManager", the form FindByName() splits at its
        // last dot. The extra ++i skips the second colon; a single colon is copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

namespace type_builder_detail {
namespace {
// Replacing in place keeps the declared order and lets the same declarations run twice without
// duplicates. A field redeclared after Base() thus stays at the inherited field's position.
template <class Entry>
void ReplaceOrAppend(std::vector<Entry>& entries, Entry entry) {
    for (auto& existing : entries) {
        if (existing.name == entry.name) {
            existing = std::move(entry);
            return;
        }
    }
    entries.push_back(std::move(entry));
}
}  // namespace

void AddField(TypeInfo& info, FieldInfo f) {
    ReplaceOrAppend(info.fields, std::move(f));
}

void AddMethod(TypeInfo& info, MethodInfo m) {
    ReplaceOrAppend(info.methods, std::move(m));
}

void ReportArgumentMismatch(const std::string& label) {
    Log::Error("Method " + label + " was called with an argument of the wrong type.");
}

}  // namespace type_builder_detail
