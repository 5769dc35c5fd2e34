#pragma once
#include <memory>

#include "engine/core/Core.h"

class Prefab;

// A test aid for effects: in development builds the key "A" creates explosionPrefab at the
// origin.
class ParticleTriger : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> explosionPrefab;

    void Update() override;

    static void Reflect(TypeBuilder<ParticleTriger>& b);
};
