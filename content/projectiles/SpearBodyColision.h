#pragma once
#include "engine/core/Core.h"

class SpearBehaviour;

// The trigger along the spear's shaft: it skewers the ragdolls it passes through.
class SpearBodyColision : public MonoBehaviour {
public:
    Ref<SpearBehaviour> mySpearBehaviour;

    void InitSpearBodyColision(SpearBehaviour* spear);
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<SpearBodyColision>& b);
};
