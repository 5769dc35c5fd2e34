/*
 * Turns parsed template or scene JSON into a prefab's flat node list. Objects are compiled depth
 * first, each appended before its children; an object that names a template gets a copy of that
 * template's nodes with shifted indexes, and its own keys are then applied on top. Mistakes are
 * logged with their place in the file and the faulty part is left out, while compiling goes on.
 * Field values are not converted here: the nodes keep pointers to the JSON, which Prefab::Build
 * reads later.
 */
#include "engine/data/PrefabCompiler.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"

namespace {
// Limits nesting through "children" within one file. The root has depth 0 and depth 64 is still
// accepted, so 65 levels fit; the count starts again in each template file.
constexpr int kMaxDepth = 64;
// Compared with the number of templates being loaded, the outermost included. With 32 in progress,
// a further reference is refused.
constexpr size_t kMaxNestedTemplates = 32;

// Resource paths of the templates being loaded, outermost first. One list per thread, so loads
// running on another thread are not mistaken for a cycle.
thread_local std::vector<std::string> loading;

// Extends the place named in error messages: "/children/0" and "name" give "/children/0/name".
// Keys go in as they are, without escaping.
std::string Child(const std::string& path, const std::string& key) {
    return path + "/" + key;
}
std::string Child(const std::string& path, const char* key, size_t index) {
    return path + "/" + key + "/" + std::to_string(index);
}
}  // namespace

PrefabCompiler::LoadGuard::LoadGuard(const std::string& resourcePath) {
    loading.push_back(resourcePath);
}
// Removes the last entry, so guards must end in the reverse order of their creation, as local
// variables do.
PrefabCompiler::LoadGuard::~LoadGuard() {
    loading.pop_back();
}

// Takes the file name for errors at this moment, so the target's file_ must be set before.
PrefabCompiler::PrefabCompiler(Prefab& target) : p_(target) {
    ctx_.file = target.file_;
}

void PrefabCompiler::Error(const std::string& path, const std::string& message) {
    ctx_.path = path;
    ctx_.Error(message);
}

// Parent -1 makes the object a root. kOwnScope stands for the root's own index, which is not known
// until its node is added.
void PrefabCompiler::CompileTemplate(const ordered_json& root) {
    CompileObject(root, -1, kOwnScope, "", 0, p_.name());
}

void PrefabCompiler::CompileScene(const ordered_json& root) {
    if (!root.is_object()) {
        Error("", "expected a scene {\"objects\": [...]}");
        return;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != "objects") {
            Error(Child("", it.key()), "unknown key \"" + it.key() + "\"");
            continue;
        }
        if (!it->is_array()) {
            Error("/objects", "expected an array of objects");
            continue;
        }
        // Scope -1 makes reference paths start at the scene's root objects instead of at one node.
        for (size_t i = 0; i < it->size(); ++i)
            CompileObject((*it)[i], -1, -1, Child("", "objects", i), 0, "GameObject");
    }
}

// Returns the new node's index, or -1 when the object is refused, in which case its whole subtree
// is left out and its siblings are still compiled.
int PrefabCompiler::CompileObject(const ordered_json& obj, int parent, int scope,
                                  const std::string& path, int depth,
                                  const std::string& defaultName) {
    if (!obj.is_object()) {
        Error(path, std::string("expected an object, found ") + obj.type_name());
        return -1;
    }
    if (depth > kMaxDepth) {
        Error(path, "objects are nested too deeply");
        return -1;
    }
    if (obj.contains("template")) return CompileInstance(obj, parent, scope, path, depth);

    // Nodes are reached by index throughout, because compiling children appends to nodes_ and may
    // move its elements.
    int idx = static_cast<int>(p_.nodes_.size());
    p_.nodes_.emplace_back();
    p_.nodes_[idx].parent = parent;
    p_.nodes_[idx].name = defaultName;
    if (parent >= 0) {
        p_.nodes_[parent].children.push_back(idx);
    } else {
        p_.roots_.push_back(idx);
    }
    // For a template's root this is where the scope gets its real index. The children receive it
    // unchanged, so paths anywhere in the file start from the same root.
    int own = scope == kOwnScope ? idx : scope;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        if (key == "components") {
            CompileComponents(idx, *it, own, Child(path, key), false);
        } else if (key == "children") {
            if (!it->is_array()) {
                Error(Child(path, key), "expected an array of objects");
                continue;
            }
            for (size_t i = 0; i < it->size(); ++i)
                CompileObject((*it)[i], idx, own, Child(path, "children", i), depth + 1,
                              "GameObject");
        } else if (!ApplyObjectKey(idx, key, *it, path)) {
            Error(Child(path, key), "unknown key \"" + key + "\"");
        }
    }
    return idx;
}

// Everything that can refuse the instance comes before the first node is added, so a failure
// leaves the prefab as it was.
int PrefabCompiler::CompileInstance(const ordered_json& obj, int parent, int scope,
                                    const std::string& path, int depth) {
    const std::string at = Child(path, "template");
    const ordered_json& ref = *obj.find("template");
    if (!ref.is_string()) {
        Error(at, "expected a template path");
        return -1;
    }
    const std::string& nestedPath = ref.get_ref<const std::string&>();
    // Must come before the load, which could otherwise go round without end. With A loading B and
    // B naming A, the message shows "A -> B -> A"; templates outside the loop are not listed.
    if (auto cycle = std::find(loading.begin(), loading.end(), nestedPath);
        cycle != loading.end()) {
        std::string chain;
        for (auto it = cycle; it != loading.end(); ++it) chain += *it + " -> ";
        Error(at, "template cycle " + chain + nestedPath + " refused");
        return -1;
    }
    if (loading.size() >= kMaxNestedTemplates) {
        Error(at, "templates are nested too deeply");
        return -1;
    }
    std::shared_ptr<Prefab> nested = Resources::Load<Prefab>(nestedPath);
    if (!nested) {
        Error(at, "missing template \"" + nestedPath + "\"");
        return -1;
    }
    // With a single root, that root is node 0 of the nested template, so its copy lands exactly at
    // base.
    if (nested->roots_.size() != 1) {
        Error(at, "\"" + nestedPath + "\" is not a template of one object");
        return -1;
    }

    // Indexes shift by the nodes already present. With base 5, nested node 2 under node 0 becomes
    // node 7 under node 5, and a value's scope 0 becomes 5. Scopes in a template are never -1, so
    // adding base is always right for them. The nodes are copies, so the overrides below leave the
    // nested template unchanged.
    int base = static_cast<int>(p_.nodes_.size());
    for (const Prefab::Node& n : nested->nodes_) {
        Prefab::Node copy = n;
        copy.parent = n.parent < 0 ? parent : n.parent + base;
        for (int& c : copy.children) c += base;
        for (auto& def : copy.components)
            for (auto& v : def.values) v.scope += base;
        p_.nodes_.push_back(std::move(copy));
    }
    if (parent >= 0) {
        p_.nodes_[parent].children.push_back(base);
    } else {
        p_.roots_.push_back(base);
    }
    // Keeps the nested prefab alive, because the copied values point at its JSON and its file
    // name.
    p_.nested_.push_back(nested);

    // References written in this file start from this file's root, even inside the instance.
    // Values copied from the nested template keep the nested root as their start.
    int own = scope == kOwnScope ? base : scope;
    // Keys take effect in file order, so override paths are looked up in the tree as it stands
    // then, including children added by an earlier key.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        if (key == "template") continue;
        if (key == "components") {
            CompileComponents(base, *it, own, Child(path, key), true);
        } else if (key == "children") {
            if (!it->is_array()) {
                Error(Child(path, key), "expected an array of objects");
                continue;
            }
            for (size_t i = 0; i < it->size(); ++i)
                CompileObject((*it)[i], base, own, Child(path, "children", i), depth + 1,
                              "GameObject");
        } else if (key == "overrides") {
            if (!it->is_object()) {
                Error(Child(path, key), "expected an object of paths and overrides");
                continue;
            }
            for (auto o = it->begin(); o != it->end(); ++o) {
                std::string overridePath = Child(Child(path, key), o.key());
                // An empty path finds the nested root itself.
                int target = p_.FindNode(base, o.key());
                if (target < 0) {
                    Error(overridePath,
                          "no object at \"" + o.key() + "\" in \"" + nestedPath + "\"");
                    continue;
                }
                CompileOverride(target, *o, own, overridePath);
            }
        } else if (!ApplyObjectKey(base, key, *it, path)) {
            Error(Child(path, key), "unknown key \"" + key + "\"");
        }
    }
    return base;
}

// Accepts components and the object's own keys. "children" and "template" are reported as unknown
// here.
void PrefabCompiler::CompileOverride(int node, const ordered_json& overrides, int scope,
                                     const std::string& path) {
    if (!overrides.is_object()) {
        Error(path, "expected an object of overrides");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (it.key() == "components") {
            CompileComponents(node, *it, scope, Child(path, it.key()), true);
        } else if (!ApplyObjectKey(node, it.key(), *it, path)) {
            Error(Child(path, it.key()), "unknown key \"" + it.key() + "\"");
        }
    }
}

// With merge, an entry changes the component of that type if there is one. Without it, each entry
// adds a component, so a type listed twice gives two.
void PrefabCompiler::CompileComponents(int node, const ordered_json& list, int scope,
                                       const std::string& path, bool merge) {
    if (!list.is_array()) {
        Error(path, "expected an array of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i)
        CompileComponent(node, list[i], scope, path + "/" + std::to_string(i), merge);
}

void PrefabCompiler::CompileComponent(int node, const ordered_json& c, int scope,
                                      const std::string& path, bool merge) {
    if (!c.is_object()) {
        Error(path, std::string("expected a component, found ") + c.type_name());
        return;
    }
    auto typeKey = c.find("type");
    if (typeKey == c.end() || !typeKey->is_string()) {
        Error(Child(path, "type"), "a component needs a \"type\" name");
        return;
    }
    TypeRegistry& registry = TypeRegistry::Instance();
    const std::string& typeName = typeKey->get_ref<const std::string&>();
    const TypeInfo* type = registry.FindByName(typeName);
    if (!type) {
        Error(Child(path, "type"), "unknown component type \"" + typeName + "\"");
        return;
    }
    if (!type->isComponent) {
        Error(Child(path, "type"), "\"" + typeName + "\" is not a component type");
        return;
    }
    // An object has its transform from the start, so such an entry only describes values for it,
    // and it needs no way to be created.
    bool onTransform = type->IsA(&registry.Get<Transform>());
    auto& defs = p_.nodes_[node].components;
    Prefab::ComponentDef* def = nullptr;
    // Matches the exact type and stops at the first, so where an object has two components of one
    // type, an override reaches the first. Transform entries are joined even without merge.
    if (merge || onTransform) {
        for (auto& d : defs) {
            if (d.type == type) {
                def = &d;
                break;
            }
        }
    }
    if (!def) {
        if (!onTransform && !type->addComponent) {
            Error(Child(path, "type"), "component type \"" + typeName + "\" can't be created");
            return;
        }
        defs.push_back({type, onTransform, true, {}});
        def = &defs.back();
    }
    for (auto it = c.begin(); it != c.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "enabled") {
            ctx_.path = Child(path, key);
            FieldCodec<bool>::Read(def->enabled, *it, ctx_);
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) {
            Error(Child(path, key), "unknown field \"" + key + "\" of " + type->name);
            continue;
        }
        // Points into the JSON and at the file name instead of copying them, so both must stay in
        // place as long as the nodes do. A value of the wrong type shows only when Build reads it.
        Prefab::FieldValue value{field, &*it, scope, &p_.file_, Child(path, key)};
        // A later value replaces the earlier one together with its scope and file. If the nested
        // template sets a field to 3 and the instance sets it to 5, Build reads only the 5.
        auto same = std::find_if(def->values.begin(), def->values.end(),
                                 [&](const Prefab::FieldValue& v) { return v.field == field; });
        if (same != def->values.end()) {
            *same = std::move(value);
        } else {
            def->values.push_back(std::move(value));
        }
    }
}

// The result tells whether the key is known, not whether its value was good. A bad value therefore
// isn't reported a second time as an unknown key.
bool PrefabCompiler::ApplyObjectKey(int node, const std::string& key, const ordered_json& value,
                                    const std::string& path) {
    Prefab::Node& n = p_.nodes_[node];
    ctx_.path = Child(path, key);
    if (key == "name") {
        FieldCodec<std::string>::Read(n.name, value, ctx_);
    } else if (key == "tag") {
        FieldCodec<std::string>::Read(n.tag, value, ctx_);
    } else if (key == "layer") {
        // Read into a local first, so that a number out of range, such as 32, is logged and the
        // node keeps the layer it had.
        int layer = n.layer;
        if (FieldCodec<int>::Read(layer, value, ctx_)) {
            if (layer < 0 || layer > 31) {
                ctx_.Error("a layer is a number from 0 to 31");
            } else {
                n.layer = layer;
            }
        }
    } else if (key == "active") {
        FieldCodec<bool>::Read(n.active, value, ctx_);
    } else if (key == "position") {
        FieldCodec<Vector3>::Read(n.position, value, ctx_);
    } else if (key == "rotation") {
        FieldCodec<float>::Read(n.rotation, value, ctx_);
    } else if (key == "scale") {
        FieldCodec<Vector3>::Read(n.scale, value, ctx_);
    } else {
        return false;
    }
    return true;
}
