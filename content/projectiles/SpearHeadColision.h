#pragma once
#include "engine/core/Core.h"

class SpearBehaviour;

// The trigger on the spear's head: it kills, cuts, breaks and sticks.
class SpearHeadColision : public MonoBehaviour {
public:
    Ref<SpearBehaviour> mySpearBehaviour;

    void InitSpearHeadColision(SpearBehaviour* spear);
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<SpearHeadColision>& b);
};
