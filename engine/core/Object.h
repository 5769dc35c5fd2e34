#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

struct TypeInfo;
class GameObject;
class Component;

// Base of everything the engine owns and a Ref can point at: scene objects, components and
// data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The registered type of this object (components and data assets know theirs).
    const TypeInfo* typeInfo() const { return typeInfo_; }
    void SetTypeInfo(const TypeInfo* info) { typeInfo_ = info; }

    // True once Destroy took effect; a Ref to it then reads null.
    bool IsDestroyed() const { return !token_->alive; }
    // True from the Destroy call on, before it takes effect at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Scene objects and components are destroyed at the end of the frame (or after delay
    // seconds of scaled time); their disable and destroy callbacks run then.
    static void Destroy(Object* obj, float delaySeconds = 0);
    static void DestroyImmediate(Object* obj);
    // Keeps a root scene object (or a component's object) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Components of type T (or implementing T) on objects of every loaded scene, persistent
    // objects included, in creation order.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    // Called by the engine when the object really goes away.
    void MarkDestroyed() { token_->alive = false; }
    friend class EngineCore;

    bool destroyRequested_ = false;

private:
    int instanceId_;
    std::string name_;
    const TypeInfo* typeInfo_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};
