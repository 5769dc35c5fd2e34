#pragma once
#include <memory>

#include "engine/core/Core.h"

class Prefab;

// Creates an effect at a point, moved into the camera's view: at least 2.5 units from its left
// and right edges and 2 from its top and bottom.
class EffectsSpawner : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> effectPrefab;
    Ref<Transform> spawnPosition;

    void SpawnEffect();

    static void Reflect(TypeBuilder<EffectsSpawner>& b);
};
