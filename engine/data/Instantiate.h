#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/data/Prefab.h"

// Creating objects from templates and copies of live objects. The root is named after its
// template (or original) followed by "(Clone)". Every active component of the new hierarchy
// has run its creation callback, then its enable callback, when the call returns.
//
// Without a position the root keeps the template's own (local, under parent); with one it is
// placed at that world position and rotation. Errors (no template, no engine) log and give null.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, float rotationDegrees,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Vector3 position,
                        float rotationDegrees, Transform* parent = nullptr);

// A copy of a live object and its children, made through the same field declarations as
// templates: references into the copied hierarchy point into the copy, others stay as they
// were. Without a parent the copy takes the original's world pose.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vector3 position, float rotationDegrees,
                        Transform* parent = nullptr);

// The copy of original (a component) in a copy of its object.
Object* InstantiateObject(Component* original, Transform* parent);
Object* InstantiateObject(Component* original, Vector3 position, float rotationDegrees,
                          Transform* parent);

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent = nullptr) {
    return dynamic_cast<T*>(InstantiateObject(original, parent));
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Vector3 position,
                                                        float rotationDegrees,
                                                        Transform* parent = nullptr) {
    return dynamic_cast<T*>(InstantiateObject(original, position, rotationDegrees, parent));
}
