#pragma once
#include <memory>

#include "engine/core/Core.h"

class Rigidbody2D;
class SpriteShape;
class SpriteShapeController;

// A block that stands as an outline, outside the simulation, until a content event spawns it.
class SpawningBlockBehaviour : public MonoBehaviour {
public:
    std::shared_ptr<SpriteShape> SpawnedBlock;
    Ref<SpriteShapeController> sprCtrl;
    Ref<Rigidbody2D> rigThis;

    void Start() override;
    void spawnBlock();

    static void Reflect(TypeBuilder<SpawningBlockBehaviour>& b);
};
