#pragma once
#include "content/bosses/BossRockController.h"

// One of the rock boss's attacking parts: marks a zone at the hero, strikes once the hero has
// left it, then waits to be hit.
class IBossAttackingPart {
public:
    virtual ~IBossAttackingPart() = default;
    virtual BossRockController::AttackingPart AttackingPart() const = 0;
    virtual bool DangerZoneReady() const = 0;
    virtual bool PunchReady() const = 0;
    virtual bool FinishedPunch() const = 0;
    virtual bool HitByPlayer() const = 0;
    virtual bool Defeated() const = 0;
    virtual void ShowDangerZone(bool show) = 0;
    virtual void StartPunch() = 0;
    virtual void BecomeVulnerable() = 0;
};
