#pragma once
#include "engine/core/Core.h"
#include "engine/core/PerRun.h"

class Ragdoll2D;

// The medic's health pack: it flies a straight line whose end follows its ragdoll and vanishes
// on arrival. It does nothing to the ragdoll. While one exists the stage cannot be won, so every
// pack ends: it lands, or it goes at once when its ragdoll is gone.
class HealthPack : public MonoBehaviour {
public:
    float flightSpeed = 15;     // units per second
    float rotationSpeed = 360;  // degrees per second
    Ref<Ragdoll2D> target;
    Vector2 startPos;
    float initialDistance = 0;
    float currentDist = 0;

    // Packs created and not yet destroyed in this run.
    static int LiveCount() { return liveCount_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Initialize(Ragdoll2D* ragdoll);

    static void Reflect(TypeBuilder<HealthPack>& b);

private:
    static inline constinit PerRun<int> liveCount_{0};
};
