#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

class GameObject;
class Transform;
class Collision2D;
class Collider2D;

// Base of everything attached to a scene object. The engine calls the callbacks below:
// Awake at creation, OnEnable/OnDisable with the enabled state, Start before the first
// Update or FixedUpdate, OnDestroy when destroyed (only if Awake ran).
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // A component shares its object's name.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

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

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The immediate-mode overlay pass.
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}

    bool awakeCalled() const { return awakeCalled_; }
    bool started() const { return started_; }

private:
    friend class EngineCore;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakeCalled_ = false;
    bool started_ = false;
    bool enableApplied_ = false;  // OnEnable ran and OnDisable has not
    bool inStartQueue_ = false;
};

// A callback a type does not override is never called per frame. A private override cannot be
// seen from here and counts as overriding.
#define ZQ_OVERRIDES(T, Fn) \
    (!requires { requires std::is_same_v<decltype(&T::Fn), void (Component::*)()>; })
// The same for a callback that takes parameters.
#define ZQ_OVERRIDES_AS(T, Fn, Params) \
    (!requires { requires std::is_same_v<decltype(&T::Fn), void(Component::*) Params>; })

template <class T>
uint32_t CallbackFlagsOf() {
    uint32_t flags = 0;
    if constexpr (ZQ_OVERRIDES(T, Update)) flags |= kHasUpdate;
    if constexpr (ZQ_OVERRIDES(T, FixedUpdate)) flags |= kHasFixedUpdate;
    if constexpr (ZQ_OVERRIDES(T, LateUpdate)) flags |= kHasLateUpdate;
    if constexpr (ZQ_OVERRIDES(T, OnGUI)) flags |= kHasOnGUI;
    if constexpr (ZQ_OVERRIDES_AS(T, OnCollisionStay2D, (const Collision2D&)))
        flags |= kHasCollisionStay2D;
    if constexpr (ZQ_OVERRIDES_AS(T, OnTriggerStay2D, (Collider2D*))) flags |= kHasTriggerStay2D;
    return flags;
}
#undef ZQ_OVERRIDES
#undef ZQ_OVERRIDES_AS

#include "engine/core/GameObject.h"
