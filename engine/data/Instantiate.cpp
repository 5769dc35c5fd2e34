/*
 * Makes new objects in two ways: by building a compiled template, or by copying a live object with
 * everything below it. A live copy takes two passes over one Cloner: CopyTree creates the objects
 * and components and notes which copy belongs to which original, then CopyFields sends the
 * declared fields through JSON and uses those notes to redirect references. Both ways hold a
 * ConstructionScope until the root is named and placed, so creation callbacks see the finished
 * hierarchy. The public overloads only choose the source and the pose.
 */
#include "engine/data/Instantiate.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/DataCodecs.h"

namespace {

// World placement for the root, with the rotation in degrees about z. Where it is absent, the
// placement comes from the template or the original.
struct Pose {
    Vector3 position;
    float rotation;
};

bool EngineRuns() {
    if (EngineCore::Current()) return true;
    Log::Error("Instantiate needs a running engine.");
    return false;
}

GameObject* FromPrefab(const Prefab& prefab, Transform* parent, std::optional<Pose> pose) {
    if (!EngineRuns()) return nullptr;
    // Build returns one object per root, so this check is what makes front() valid. A scene with
    // no root or with several is refused here.
    if (prefab.rootCount() != 1) {
        Log::Error("Instantiate: " + prefab.file() + " is not a template of one object.");
        return nullptr;
    }
    // Must exist before Build and last until the return, so that callbacks run after the root has
    // its final name and pose.
    ConstructionScope scope;
    GameObject* root = prefab.Build(parent).front();
    root->SetName(root->name() + "(Clone)");
    if (pose) root->transform()->SetPositionAndRotation(pose->position, pose->rotation);
    return root;
}

// Reads the copied fields: ids of originals inside the copied hierarchy become their copies.
class CloneContext : public DataReadContext {
public:
    // Keyed by the original's instance id. Holds game objects and components alike, since a field
    // may refer to either.
    std::unordered_map<int, Object*> clones;
    data_detail::CloneCapture capture;

    // The order matters: copies come first, so if original 12 was copied as 40, a field that held
    // 12 reads back as 40. An id outside the hierarchy falls through to the captured object, then
    // to the general lookup.
    Object* FindByInstanceId(int id) override {
        if (auto it = clones.find(id); it != clones.end()) return it->second;
        if (auto it = capture.objects.find(id); it != capture.objects.end()) return it->second;
        return DataReadContext::FindByInstanceId(id);
    }
    std::shared_ptr<void> CapturedAsset(size_t index) override {
        return index < capture.assets.size() ? capture.assets[index] : nullptr;
    }
};

// Serves one copy only, because its maps grow with each call. CopyTree must finish before
// CopyFields, and CloneOf answers from what CopyTree recorded.
class Cloner {
public:
    GameObject* CopyTree(GameObject* original, Transform* parent) {
        // Before the copy exists: copying under the original must not copy the copy.
        std::vector<Transform*> children;
        Transform* from = original->transform();
        for (int i = 0; i < from->childCount(); ++i) children.push_back(from->GetChild(i));

        GameObject* go = GameObject::Create(original->name(), parent);
        go->SetTag(original->tag());
        go->SetLayer(original->layer());
        Transform* to = go->transform();
        to->SetLocalPosition(from->localPosition());
        to->SetLocalEulerAngles(from->localEulerAngles());
        to->SetLocalScale(from->localScale());
        ctx_.clones[original->GetInstanceID()] = go;
        for (const auto& c : original->components()) {
            if (c->IsDestroyed()) continue;
            Component* copy = nullptr;
            // The new object already has a transform, so the original's is paired with that one
            // instead of being added again. Pairing it still lets its declared fields be copied.
            if (c.get() == from) {
                copy = to;
            } else if (c->typeInfo() && c->typeInfo()->addComponent) {
                copy = go->AddComponent(*c->typeInfo());
            } else {
                Log::Error("Instantiate: a component of \"" + original->name() +
                           "\" has no registered type that can be created; it is not copied.");
            }
            // A component without a copy gets no map entry, so references to it are not redirected
            // and CloneOf gives null for it.
            if (!copy) continue;
            if (copy != to && !c->enabled()) copy->SetEnabled(false);
            ctx_.clones[c->GetInstanceID()] = copy;
            pairs_.emplace_back(c.get(), copy);
        }
        if (!original->activeSelf()) go->SetActive(false);
        for (Transform* child : children) CopyTree(child->gameObject(), to);
        return go;
    }

    // Runs once the whole tree exists, so a field of the first component can already refer to the
    // last child.
    void CopyFields(const std::string& label) {
        data_detail::CaptureScope capture(ctx_.capture);
        ctx_.file = label;
        for (auto [src, dst] : pairs_) {
            const TypeInfo* type = src->typeInfo();
            // Only the transform can arrive here without a type, as CopyTree pairs it without
            // asking for one.
            if (!type || type->fields.empty()) continue;
            void* from = type->fromObject(src);
            void* to = type->fromObject(dst);
            for (const FieldInfo& f : type->fields) {
                ordered_json value;
                ctx_.path = "/" + f.name;
                // A field that throws is logged under its path, and the remaining fields are still
                // copied.
                try {
                    f.write(from, value);
                    f.read(to, value, ctx_);
                } catch (const std::exception& e) {
                    ctx_.Error(e.what());
                }
            }
        }
    }

    Object* CloneOf(const Object* original) {
        auto it = ctx_.clones.find(original->GetInstanceID());
        return it == ctx_.clones.end() ? nullptr : it->second;
    }

private:
    CloneContext ctx_;
    std::vector<std::pair<Component*, Component*>> pairs_;
};

// Copies original's object; returns the copy of what (the object or one of its components).
Object* Copy(GameObject* original, const Object* what, Transform* parent,
             std::optional<Pose> pose) {
    if (!EngineRuns()) return nullptr;
    if (!original || original->IsDestroyed()) {
        Log::Error("Instantiate: the object to copy is null or destroyed.");
        return nullptr;
    }
    ConstructionScope scope;
    Cloner cloner;
    GameObject* root = cloner.CopyTree(original, parent);
    cloner.CopyFields("copy of \"" + original->name() + "\"");
    root->SetName(original->name() + "(Clone)");
    if (pose) {
        root->transform()->SetPositionAndRotation(pose->position, pose->rotation);
    } else if (!parent) {
        // CopyTree copied local values, which mean something else without the original's parent.
        // An original at local (1, 0) under an unrotated, unscaled parent at (5, 0) stands at (6,
        // 0), and the copy must too.
        root->transform()->SetPositionAndRotation(original->transform()->position(),
                                                  original->transform()->eulerAngles().z);
    }
    return cloner.CloneOf(what);
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return FromPrefab(prefab, parent, std::nullopt);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, float rotationDegrees,
                        Transform* parent) {
    return FromPrefab(prefab, parent, Pose{position, rotationDegrees});
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is null.");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vector3 position,
                        float rotationDegrees, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is null.");
        return nullptr;
    }
    return Instantiate(*prefab, position, rotationDegrees, parent);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    // The cast holds because the map entry for a game object is the game object created for it;
    // null passes through.
    return static_cast<GameObject*>(Copy(original, original, parent, std::nullopt));
}

GameObject* Instantiate(GameObject* original, Vector3 position, float rotationDegrees,
                        Transform* parent) {
    return static_cast<GameObject*>(
        Copy(original, original, parent, Pose{position, rotationDegrees}));
}

Object* InstantiateObject(Component* original, Transform* parent) {
    // A null component becomes a null object, which Copy logs and refuses.
    return Copy(original ? original->gameObject() : nullptr, original, parent, std::nullopt);
}

Object* InstantiateObject(Component* original, Vector3 position, float rotationDegrees,
                          Transform* parent) {
    return Copy(original ? original->gameObject() : nullptr, original, parent,
                Pose{position, rotationDegrees});
}
