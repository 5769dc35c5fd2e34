#pragma once
#include "engine/core/Core.h"

// Shakes the level camera. Only what the boss intro sets and starts is declared so far.
class CameraShake : public MonoBehaviour {
public:
    float shakeRange = 0;
    float shakeTime = 0;
    float shakeSpeed = 0;

    // The settings of the shake that runs.
    float actualShakeRange = 0;
    float actualShakeTime = 0;
    float actualShakeSpeed = 0;

    void StartShakeStandard();

    static void Reflect(TypeBuilder<CameraShake>& b);
};
