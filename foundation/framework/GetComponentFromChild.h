#pragma once
#include <string_view>

#include "engine/core/Core.h"
#include "foundation/framework/TransformDeepChildExtension.h"

class GetComponentFromChild {
public:
    // The T on the descendant that FindDeepChild finds by name; nullptr when either is missing.
    template <class T>
    static T* GetComponentFromNamedChild(GameObject* gameObject, std::string_view childName) {
        if (!gameObject) return nullptr;
        Transform* child =
            TransformDeepChildExtension::FindDeepChild(gameObject->transform(), childName);
        return child ? child->GetComponent<T>() : nullptr;
    }
};
