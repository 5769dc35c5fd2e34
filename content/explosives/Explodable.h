#pragma once
#include "content/effects/MotoroEventVector2.h"
#include "engine/core/Core.h"

// The blast receiver. Every blast (crate, grenade, missile, cannon ball) tells it its own force
// vector; what the blast does to this object is whatever the content wires to the event.
class Explodable : public MonoBehaviour {
public:
    MotoroEventVector2 OnExplosionEvent;

    void OnExplosion(Vector2 explosionForce);

    // The receiver on that object, if any, told of a blast.
    static void Tell(GameObject* target, Vector2 explosionForce);

    static void Reflect(TypeBuilder<Explodable>& b);
};
