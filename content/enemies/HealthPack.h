#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/PerRun.h"

// The medic's health pack, flying to a fresh ragdoll. While one exists the stage cannot be won.
// Only its live count stands so far; the flight is still to come.
class HealthPack : public MonoBehaviour {
public:
    // Packs created and not yet destroyed in this run.
    static int LiveCount() { return liveCount_; }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<HealthPack>& b);

private:
    static inline constinit PerRun<int> liveCount_{0};
};
