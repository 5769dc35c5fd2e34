#pragma once
// Template parts of TypeRegistry.h; included at its end.
#include "engine/core/Object.h"

template <class T>
Component* AddComponentThunk(GameObject& go);  // defined in GameObject.h
template <class T>
uint32_t CallbackFlagsOf();  // defined in Component.h

template <class T>
concept HasReflect = requires(TypeBuilder<T>& b) {
    T::Reflect(b);
};

template <class T>
void TypeRegistry::Fill(TypeInfo& info) {
    if constexpr (std::is_base_of_v<Object, T>) {
        info.fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
        if constexpr (std::is_base_of_v<Component, T>) {
            info.isComponent = true;
            info.callbacks = CallbackFlagsOf<T>();
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
                info.addComponent = [](GameObject& go) { return AddComponentThunk<T>(go); };
            }
        } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
    } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (HasReflect<T>) {
        TypeBuilder<T> builder(info);
        T::Reflect(builder);
    }
}

template <class T>
TypeInfo& TypeRegistry::Register(std::string fullName) {
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) {
        Rename(*it->second, std::move(fullName));
        return *it->second;
    }
    TypeInfo& info = Emplace(typeid(T), std::move(fullName));
    Fill<T>(info);
    return info;
}

template <class T>
TypeInfo& TypeRegistry::Get() {
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
    TypeInfo& info = EmplaceUnregistered(typeid(T));
    Fill<T>(info);
    return info;
}
