#pragma once
#include <memory>

#include "engine/core/Core.h"

class Rigidbody2D;
class SpriteShape;
class SpriteShapeController;

// A solid block that a content event turns into an outline, out of the simulation.
class DespawningBlockBehaviour : public MonoBehaviour {
public:
    std::shared_ptr<SpriteShape> outlineSprite;
    Ref<SpriteShapeController> sprCtrl;
    Ref<Rigidbody2D> rig;

    void Start() override;
    void DespawnObject();

    static void Reflect(TypeBuilder<DespawningBlockBehaviour>& b);
};
