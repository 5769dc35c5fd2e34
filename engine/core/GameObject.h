#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class Transform;

// A scene object: a name, tag, layer, active state, a Transform and components. The engine owns
// it; game code creates it with Create or from a template and ends it with Object::Destroy.
class GameObject : public Object {
public:
    // A new active object in the active scene (under parent when given). Inside a
    // ConstructionScope its components' creation callbacks wait for the scope's end.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // The handle of the scene the object belongs to (see SceneManager).
    int sceneHandle() const { return sceneHandle_; }

    template <class T>
    T* AddComponent();
    // Adds a registered component type by its info; nullptr for a non-component or abstract type.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    Component* GetComponent(const TypeInfo& type) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The callback flags (kHasUpdate, ...) of its components together.
    uint32_t componentCallbacks() const { return callbacks_; }

    // Calls the named registered method on every component of this object that has it.
    void SendMessage(std::string_view method, const std::any& arg = {},
                     bool requireReceiver = true);

    // The first active object with this name; a name with '/' is a path from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject();
    ~GameObject() override;

private:
    friend class EngineCore;
    friend class Transform;
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    template <class T, class Visit>
    static bool VisitDown(const GameObject* go, bool includeInactive, Visit&& visit);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool underConstruction_ = false;
    int sceneHandle_ = 0;
    size_t tableIndex_ = 0;
    uint32_t callbacks_ = 0;
};

template <class T>
Component* AddComponentThunk(GameObject& go) {
    return go.AddComponent<T>();
}

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
    const TypeInfo& type = TypeRegistry::Instance().Get<T>();
    return static_cast<T*>(Attach(std::make_unique<T>(), type));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

#include "engine/core/Transform.h"
