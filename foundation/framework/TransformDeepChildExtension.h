#pragma once
#include <string_view>

#include "engine/core/Core.h"

class TransformDeepChildExtension {
public:
    // A descendant by name: the direct children first, then each child's subtree in turn, depth
    // first. nullptr when there is none.
    static Transform* FindDeepChild(Transform* parent, std::string_view name);
};
