#pragma once
#include <vector>

#include "engine/core/Core.h"

// The Ts on a component's object and its descendants whose objects are switched on up to it.
// When an object is activated its creation callbacks run before its children count as active,
// so activeInHierarchy cannot tell at creation.
template <class T>
std::vector<T*> SwitchedOnInChildren(const Component& root) {
    std::vector<T*> found;
    for (T* item : root.GetComponentsInChildren<T>(true)) {
        bool on = true;
        for (const Transform* t = item->transform(); t && t != root.transform(); t = t->parent()) {
            if (!t->gameObject()->activeSelf()) {
                on = false;
                break;
            }
        }
        if (on) found.push_back(item);
    }
    return found;
}
