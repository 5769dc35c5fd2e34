#pragma once
#include <vector>

#include "engine/core/Core.h"

// Turns the gear pictures along a drawn guideway.
class GuidewayAnimation : public MonoBehaviour {
public:
    float rotationSpeed = 0;  // degrees per second
    Ref<Transform> lineHolder;
    std::vector<Ref<Transform>> gears;  // every "Gear" under the children of lineHolder

    void Awake() override;
    void Update() override;

    static void Reflect(TypeBuilder<GuidewayAnimation>& b);
};
