#pragma once
#include <vector>

#include "engine/core/Random.h"

class ListExtension {
public:
    // A uniformly random item; T's default (nullptr for pointers) for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
};
