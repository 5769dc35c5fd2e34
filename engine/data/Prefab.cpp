/*
 * Loads template and scene files into a flat list of nodes and builds live objects from it.
 * Loading parses the file, keeps the JSON in the prefab and lets PrefabCompiler fill the nodes,
 * whose field values point into that JSON. Build then makes two passes: objects and components
 * first, field values second. A node's index is also its object's index during a build, which is
 * how a path found by FindNode becomes a live object.
 */
#include "engine/data/Prefab.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/DataReadContext.h"
#include "engine/data/JsonReader.h"
#include "engine/data/PrefabCompiler.h"
#include "engine/data/Resources.h"

// Reads the field values of one build: paths resolve against the objects just made.
class PrefabBuildContext : public DataReadContext {
public:
    PrefabBuildContext(const Prefab& prefab, const std::vector<GameObject*>& objects)
        : prefab_(prefab), objects_(objects) {}

    // Node where the paths of the current value start; Build sets it before each field is read.
    int scope = -1;

    GameObject* FindInFile(const std::string& path) override {
        int node = prefab_.FindNode(scope, path);
        return node >= 0 ? objects_[static_cast<size_t>(node)] : nullptr;
    }
    const TypeInfo* FindType(const std::string& name) override {
        // The memo belongs to the prefab and outlasts this build. A name that was not found is
        // remembered as null, so the registry is asked once per name.
        auto [it, inserted] = prefab_.typeMemo_.try_emplace(name, nullptr);
        if (inserted) it->second = TypeRegistry::Instance().FindByName(name);
        return it->second;
    }

private:
    const Prefab& prefab_;
    const std::vector<GameObject*>& objects_;
};

namespace {
// Null (logged) when the text is not JSON.
std::unique_ptr<ordered_json> ParseFile(const std::string& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(label + ": can't be read");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto json = std::make_unique<ordered_json>();
    if (std::string error; !JsonReader::Read(text.view(), *json, &error)) {
        Log::Error(label + ": not JSON (" + error + ")");
        return nullptr;
    }
    return json;
}

// Takes what follows the last slash and keeps any extension: "Prefabs/Enemy" gives "Enemy",
// "Scenes/Main.json" gives "Main.json".
std::string Stem(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::shared_ptr<Prefab> Prefab::LoadTemplate(const std::string& resourcePath) {
    std::string file = Resources::FindFile(resourcePath, {".json"});
    if (file.empty()) return nullptr;
    auto prefab = std::make_shared<Prefab>();
    prefab->path_ = resourcePath;
    prefab->file_ = "Resources/" + resourcePath + ".json";
    // Must be set before compiling, since the root takes this name unless the file gives another.
    prefab->SetName(Stem(resourcePath));
    prefab->json_ = ParseFile(file, prefab->file_);
    if (!prefab->json_) return nullptr;
    // Lists this path as being loaded while its nested templates are resolved, so that a reference
    // back to it is recognised as a cycle. It is removed on every way out, exceptions included.
    PrefabCompiler::LoadGuard guard(resourcePath);
    try {
        PrefabCompiler(*prefab).CompileTemplate(*prefab->json_);
    } catch (const std::exception& e) {
        Log::Error(prefab->file_ + ": " + e.what());
        return nullptr;
    }
    // Compile errors are logged without stopping the load, so one bad field still gives a
    // template. Only a rejected root leaves nothing to return.
    if (prefab->roots_.size() != 1) return nullptr;
    return prefab;
}

std::shared_ptr<Prefab> Prefab::LoadScene(const std::string& file, const std::string& label) {
    auto scene = std::make_shared<Prefab>();
    scene->file_ = label;
    scene->SetName(Stem(label));
    scene->json_ = ParseFile(file, label);
    if (!scene->json_) return nullptr;
    try {
        PrefabCompiler(*scene).CompileScene(*scene->json_);
    } catch (const std::exception& e) {
        Log::Error(label + ": " + e.what());
        return nullptr;
    }
    return scene;
}

int Prefab::FindNode(int scope, const std::string& path) const {
    if (path.empty()) return scope;
    return FindBelow(scope, path, 0);
}

// Searches depth first and backtracks. For "Body/Head" it matches "Body", then looks for "Head"
// from index 5. If the first "Body" has no "Head", the next sibling named "Body" is tried.
int Prefab::FindBelow(int node, const std::string& path, size_t from) const {
    size_t slash = path.find('/', from);
    size_t end = slash == std::string::npos ? path.size() : slash;
    const std::vector<int>& children =
        node < 0 ? roots_ : nodes_[static_cast<size_t>(node)].children;
    for (int child : children) {
        const std::string& name = nodes_[static_cast<size_t>(child)].name;
        if (name.size() != end - from || path.compare(from, end - from, name) != 0) continue;
        if (slash == std::string::npos) return child;
        if (int deeper = FindBelow(child, path, slash + 1); deeper >= 0) return deeper;
    }
    return -1;
}

std::vector<GameObject*> Prefab::Build(Transform* parent) const {
    std::vector<GameObject*> objects(nodes_.size(), nullptr);
    std::vector<Component*> components;
    // Every object and component first, so that references find whatever they name.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        // The compiler appends a parent before its children, so the parent's object already exists
        // here.
        Transform* p = n.parent >= 0 ? objects[static_cast<size_t>(n.parent)]->transform() : parent;
        GameObject* go = GameObject::Create(n.name, p);
        if (n.tag != "Untagged") go->SetTag(n.tag);
        go->SetLayer(n.layer);
        Transform* t = go->transform();
        t->SetLocalPosition(n.position);
        if (n.rotation != 0) t->SetLocalEulerAngles({0, 0, n.rotation});
        if (!(n.scale == Vector3{1, 1, 1})) t->SetLocalScale(n.scale);
        for (const ComponentDef& def : n.components) {
            Component* c = def.onTransform ? t : go->AddComponent(*def.type);
            if (c && !def.enabled && !def.onTransform) c->SetEnabled(false);
            // Pushed even when null, so that the second pass, which counts through the same
            // definitions in the same order, stays in step.
            components.push_back(c);
        }
        if (!n.active) go->SetActive(false);
        objects[i] = go;
    }
    PrefabBuildContext ctx(*this, objects);
    size_t k = 0;
    for (const Node& n : nodes_) {
        for (const ComponentDef& def : n.components) {
            Component* c = components[k++];
            if (!c || def.values.empty()) continue;
            // The definition may name a type derived from Transform that this object's transform
            // is not. Its fields must not be read into the wrong type, so the values are skipped.
            if (def.onTransform && !c->typeInfo()->IsA(def.type)) {
                ctx.fileName = &file_;
                ctx.basePath = nullptr;
                ctx.path.clear();
                ctx.Error("the transform of \"" + n.name + "\" is not a " + def.type->name);
                continue;
            }
            void* target = def.type->fromObject(c);
            for (const FieldValue& v : def.values) {
                // Scope and file belong to the value, not the node: a nested template's value and
                // an outer file's override can sit in the same component, each with its own path
                // origin and file name for errors.
                ctx.scope = v.scope;
                ctx.fileName = v.file;
                ctx.basePath = &v.path;
                ctx.path.clear();
                try {
                    v.field->read(target, *v.value, ctx);
                } catch (const std::exception& e) {
                    ctx.Error(e.what());
                }
            }
        }
    }
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (int r : roots_) roots.push_back(objects[static_cast<size_t>(r)]);
    return roots;
}
