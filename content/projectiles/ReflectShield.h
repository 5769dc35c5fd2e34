#pragma once
#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

// A board that mirrors bullets and grenades entering its trigger at its own x axis, keeping
// their speed.
class ReflectShield : public MonoBehaviour {
public:
    LayerMask projectileMask;  // "Bullet" and "Grenade" from the first frame on

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<ReflectShield>& b);
};
