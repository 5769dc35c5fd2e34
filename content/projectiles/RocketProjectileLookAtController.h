#pragma once
#include "engine/core/Core.h"

class Rigidbody2D;

// Keeps a projectile turned with its flight: its up axis points back along the velocity.
class RocketProjectileLookAtController : public MonoBehaviour {
public:
    Ref<Rigidbody2D> rigidBody;

    void Awake() override;
    void Update() override;

    static void Reflect(TypeBuilder<RocketProjectileLookAtController>& b);
};
