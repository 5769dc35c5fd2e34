#pragma once
#include "engine/core/Core.h"

class SpriteShapeController;

// Dresses the level's ground in the ground shape of the age being played.
class GroundVisualsUpdater : public MonoBehaviour {
public:
    Ref<SpriteShapeController> spriteShape;

    void Awake() override;
    void Start() override;

    static void Reflect(TypeBuilder<GroundVisualsUpdater>& b);
};
