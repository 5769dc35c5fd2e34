#pragma once
#include "engine/core/Core.h"

// Turns its object at a constant speed.
class UI_RotatingElement : public MonoBehaviour {
public:
    // Only the z part turns anything: rotations are about z.
    Vector3 rotationDirection;
    float rotationSpeed = 0;  // degrees per second

    void Update() override;

    static void Reflect(TypeBuilder<UI_RotatingElement>& b);
};
