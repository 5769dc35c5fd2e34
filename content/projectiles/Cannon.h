#pragma once
#include "engine/core/Core.h"

// A barrel that swings between startAngle ± rotationAngle, or turns for ever. It never fires:
// the content launches its balls.
class Cannon : public MonoBehaviour {
public:
    float startAngle = 0;
    float rotationAngle = 0;
    bool rotateAround = false;
    float rotationSpeed = 0;
    Ref<Transform> barrelTransform;
    float currentAngle = 0;
    int rotationDirection = 1;
    float timeToFire = 0;
    Ref<Transform> barrelEnd;

    void Start() override;
    void Update() override;

    static void Reflect(TypeBuilder<Cannon>& b);
};
