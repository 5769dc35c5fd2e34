#pragma once
#include <memory>
#include <vector>

#include "engine/data/ScriptableObject.h"

class Prefab;

// The blood effects a wound picks from.
class BloodPartcilesObject : public ScriptableObject {
public:
    std::vector<std::shared_ptr<Prefab>> partciles;

    // A uniformly random entry; null for an empty list.
    std::shared_ptr<Prefab> GetRandomPrefab() const;

    static void Reflect(TypeBuilder<BloodPartcilesObject>& b);
};
