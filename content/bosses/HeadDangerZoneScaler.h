#pragma once
#include <functional>

#include "engine/core/Core.h"

// Grows the head's danger zone along its x axis until it reaches the hero.
class HeadDangerZoneScaler : public MonoBehaviour {
public:
    static constexpr float GrowthPerFrame = 0.1f;
    static constexpr float FinalGrowth = 0.2f;

    bool scale = false;
    std::function<void()> onScaledCallback;

    void StartScaleToPlayer(std::function<void()> callback);
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<HeadDangerZoneScaler>& b);

private:
    void Grow(float by);
};
