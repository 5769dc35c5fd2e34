/*
 * Gives game code its calls on objects and passes the work that changes lifetime or active state
 * to the running EngineCore, which must exist by then. Lookups scan the engine's object list in
 * creation order, so the oldest match wins, and they see only objects that are active in the
 * hierarchy and not destroyed. Components are searched and messaged directly in this object's own
 * list.
 */
#include "engine/core/GameObject.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return EngineCore::Get().NewObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    // Setting the same state again does nothing, so the engine hears only of real changes. The
    // flag is stored before the engine is told, and on a destroyed object it changes without any
    // notice.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!IsDestroyed()) EngineCore::Get().OnActiveChanged(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    return EngineCore::Get().Attach(*this, std::move(component), type);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.addComponent) {
        Log::Error("Can't add component '" + type.name + "' to '" + name() +
                   "': it is not a component type that can be created.");
        return nullptr;
    }
    return type.addComponent(*this);
}

// Also finds components of a derived type, through IsA. Destroyed components may still be in the
// list and are passed over, as are those without type info.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_) {
        if (!c->IsDestroyed() && c->typeInfo() && c->typeInfo()->IsA(&type)) return c.get();
    }
    return nullptr;
}

void GameObject::SendMessage(std::string_view method, const std::any& arg, bool requireReceiver) {
    bool received = false;
    // Copy: a receiver may add or remove components.
    std::vector<Component*> targets;
    for (auto& c : components_) targets.push_back(c.get());
    // The shared tokens outlive their components, so the loop can tell that an earlier receiver
    // destroyed a later one before touching its pointer. Components added during the send do not
    // get the message.
    std::vector<std::shared_ptr<LifeToken>> tokens;
    for (auto* c : targets) tokens.push_back(c->lifeToken());
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!tokens[i]->alive) continue;
        Component* c = targets[i];
        const MethodInfo* m = c->typeInfo() ? c->typeInfo()->FindMethod(method) : nullptr;
        if (!m) continue;
        // Set before the argument check, so a method called without its argument logs that error
        // alone and not "no receiver" as well.
        received = true;
        if (m->TakesArgument() && !arg.has_value()) {
            Log::Error("SendMessage " + std::string(method) + " needs an argument.");
            continue;
        }
        // An exception from one receiver is logged, and the rest still get the message.
        EngineCore::Guard(c, "SendMessage", [&] { m->invoke(c, arg); });
    }
    if (!received && requireReceiver)
        Log::Error("SendMessage " + std::string(method) + " has no receiver!");
}

namespace {
// For "A/B/C" it looks for a root named A, then asks its transform for "B/C". If that fails, the
// scan goes on, as another root may share the name.
GameObject* FindByPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* go : EngineCore::Get().objects()) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy() || go->transform()->parent())
            continue;
        if (go->name() != rootName) continue;
        if (slash == std::string_view::npos) return go;
        if (Transform* t = go->transform()->Find(path.substr(slash + 1))) {
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // A leading slash limits the search to roots: "/A" finds only a parentless A, while plain
        // "A" matches at any depth.
        if (!name.empty() && name.front() == '/') name.remove_prefix(1);
        return FindByPath(name);
    }
    for (GameObject* go : EngineCore::Get().objects()) {
        if (go && !go->IsDestroyed() && go->activeInHierarchy() && go->name() == name) return go;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : EngineCore::Get().objects()) {
        if (go && !go->IsDestroyed() && go->activeInHierarchy() && go->tag_ == tag) return go;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* go : EngineCore::Get().objects()) {
        if (go && !go->IsDestroyed() && go->activeInHierarchy() && go->tag_ == tag)
            found.push_back(go);
    }
    return found;
}

// Object's lifetime helpers live here, where the engine is known.
void Object::Destroy(Object* obj, float delaySeconds) {
    // Null is ignored before the engine is fetched, so this works even when none is running.
    if (obj) EngineCore::Get().RequestDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj) EngineCore::Get().DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    // Persistence belongs to whole objects, so a component passes on its owner. Other kinds of
    // Object are ignored.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        EngineCore::Get().MakePersistent(*go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        EngineCore::Get().MakePersistent(*c->gameObject());
    }
}
