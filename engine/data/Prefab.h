#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

class GameObject;
class Transform;

// A template file, parsed and checked once, then built as often as needed (see Instantiate).
//
// A template is one object; a scene file is {"objects": [object, ...]}. An object:
//   {"name": "Panel", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [x, y(, z)], "rotation": degrees, "scale": [x, y(, z)],
//    "components": [{"type": "UI_Button", "enabled": true, "field": value, ...}],
//    "children": [object, ...]}
// or a nested template with overrides:
//   {"template": "Prefabs/Enemy", "name": ..., "position": ..., (any key above but children)
//    "components": [...],   merged into the nested root's component of that type, or added
//    "children": [...],     added below the nested root
//    "overrides": {"Body/Head": {"active": false, "components": [...]}}}
// A reference to an object or component of the same file is {"ref": "Panel/Button",
// "component": "UI_Button"}: the path goes down from the template's root ("" is the root
// itself); in a scene its first name is a root object. References are resolved once every
// object and component of the file exists, before any field is read.
class Prefab : public Object {
public:
    // Null when there is no such file; logged when the file is there but is not a template.
    static std::shared_ptr<Prefab> LoadTemplate(const std::string& resourcePath);
    // file: the scene file; label: how errors name it.
    static std::shared_ptr<Prefab> LoadScene(const std::string& file, const std::string& label);

    // The resource path; empty for a scene.
    const std::string& path() const { return path_; }
    // The file as errors name it, relative to the assets folder.
    const std::string& file() const { return file_; }
    int objectCount() const { return static_cast<int>(nodes_.size()); }
    int rootCount() const { return static_cast<int>(roots_.size()); }

    // Builds every object into the active scene, the roots under parent, and returns them in
    // file order. Call inside a ConstructionScope so the creation callbacks wait for the end.
    std::vector<GameObject*> Build(Transform* parent) const;

private:
    friend class PrefabCompiler;
    friend class PrefabBuildContext;

    struct FieldValue {
        const FieldInfo* field = nullptr;
        const ordered_json* value = nullptr;
        int scope = -1;  // node that paths in this value start from; -1: the scene
        const std::string* file = nullptr;
        std::string path;
    };
    struct ComponentDef {
        const TypeInfo* type = nullptr;
        bool onTransform = false;  // fields of the object's own transform
        bool enabled = true;
        std::vector<FieldValue> values;
    };
    struct Node {
        int parent = -1;
        std::string name = "GameObject";
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        Vector3 position{};
        float rotation = 0;
        Vector3 scale{1, 1, 1};
        std::vector<ComponentDef> components;
        std::vector<int> children;
    };

    // The node at path from scope, or -1.
    int FindNode(int scope, const std::string& path) const;
    int FindBelow(int node, const std::string& path, size_t from) const;

    std::string path_;
    std::string file_;
    std::unique_ptr<ordered_json> json_;
    std::vector<Node> nodes_;
    std::vector<int> roots_;
    // Nested templates whose JSON the nodes point into.
    std::vector<std::shared_ptr<const Prefab>> nested_;
    mutable std::unordered_map<std::string, const TypeInfo*> typeMemo_;
};
