#pragma once
#include <vector>

#include "engine/core/Core.h"

// Components of a hierarchy that is switched on, as its own creation callbacks must collect
// them. While an object is being activated, its creation callbacks run before its children
// count as active in the hierarchy, so activeInHierarchy cannot tell yet; each object's own
// switch can.
class ActiveChildren {
public:
    // Whether t and its parents below root are switched on themselves.
    static bool ActiveUpTo(const Transform* t, const Transform* root) {
        for (; t && t != root; t = t->parent()) {
            if (!t->gameObject()->activeSelf()) return false;
        }
        return true;
    }

    // The Ts on root's object and its descendants that are switched on, in hierarchy order.
    template <class T>
    static std::vector<T*> Of(const Component& root) {
        std::vector<T*> found;
        for (T* t : root.GetComponentsInChildren<T>(true)) {
            if (ActiveUpTo(t->transform(), root.transform())) found.push_back(t);
        }
        return found;
    }
};
