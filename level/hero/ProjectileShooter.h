#pragma once
#include <memory>
#include <string>

#include "engine/core/Core.h"

class Animator;
class Prefab;
class TargetedMissile;

// The missile launcher. It keeps a steered missile waiting at its origin; a press on any UI
// element (the on-screen stick is one) sets it off, and the stick steers it from then on. The
// next missile appears once the flying one is gone. It ignores the aiming input and the network
// and spends no shot; while input is switched off it neither loads nor fires.
class ProjectileShooter : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> ProjectileObject;  // a TargetedMissile template
    Ref<TargetedMissile> Projectile;
    Ref<Transform> ProjectileOriginPoint;
    std::shared_ptr<Prefab> shootPrefab;
    Ref<Animator> ShooterAnimator;
    std::string ShootAnimation;
    bool isPressed = false;
    bool setOff = false;
    bool inputEnable = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Off also forgets a press under way.
    void OnInputEnableChanged(bool state);
    // Once per missile: a flying one is not set off again.
    void SetOffProjectile();

    static void Reflect(TypeBuilder<ProjectileShooter>& b);

private:
    void LoadProjectile();

    bool reportedNoMissile_ = false;
};
