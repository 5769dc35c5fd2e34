/*
 * Keeps one missile loaded and sets it off at a press over the UI. Update refills an empty
 * Projectile through LoadProjectile, which clears setOff; SetOffProjectile releases the missile
 * and sets the flag again, blocking further shots until the next load. The input switch, heard
 * only while the component is enabled, gates all of Update.
 */
#include "level/hero/ProjectileShooter.h"

#include "content/projectiles/TargetedMissile.h"
#include "engine/anim/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/platform/Input.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/MotoroEngineExtensions.h"

void ProjectileShooter::OnEnable() {
    GameActions::OnInputEnableChanged.Register(this, &ProjectileShooter::OnInputEnableChanged);
}

// Changes of the input switch made while the component is disabled do not arrive, so inputEnable
// keeps its last value.
void ProjectileShooter::OnDisable() {
    GameActions::OnInputEnableChanged.Unregister(this, &ProjectileShooter::OnInputEnableChanged);
}

void ProjectileShooter::OnInputEnableChanged(bool state) {
    inputEnable = state;
    if (!state) isPressed = false;
}

void ProjectileShooter::Update() {
    if (!inputEnable) return;
    if (!Projectile) LoadProjectile();
    // Loading comes first in the frame, so a press can set off a missile created in that same
    // frame.
    if (Input::GetMouseButtonDown(0) && MotoroEngineExtensions::IsPointerOverUIObject()) {
        SetOffProjectile();
        isPressed = true;
    } else if (isPressed && Input::GetMouseButtonUp(0)) {
        isPressed = false;
    }
}

// The template's own offsets place the missile under the origin.
void ProjectileShooter::LoadProjectile() {
    if (reportedNoMissile_) return;  // a broken template is not built again every frame
    Transform* origin = ProjectileOriginPoint ? ProjectileOriginPoint.get() : transform();
    GameObject* missile = ProjectileObject ? Instantiate(ProjectileObject, origin) : nullptr;
    // No template, no instance and an instance without a TargetedMissile all leave Projectile
    // empty, and so share the one failure path below.
    Projectile = missile ? missile->GetComponent<TargetedMissile>() : nullptr;
    setOff = false;
    if (Projectile) return;
    if (missile) Object::Destroy(missile);
    if (!reportedNoMissile_)
        Log::Error("ProjectileShooter on '" + gameObject()->name() +
                   "': the missile template gives no TargetedMissile; nothing is loaded.");
    // Nothing here clears this flag, so loading is not tried again for this component after a
    // failure.
    reportedNoMissile_ = true;
}

void ProjectileShooter::SetOffProjectile() {
    if (setOff || !Projectile) return;
    if (ShooterAnimator && !ShootAnimation.empty()) ShooterAnimator->Play(ShootAnimation);
    // Detached before it is set off, so that it no longer moves with the origin it was waiting on.
    Projectile->transform()->SetParent(nullptr);
    Projectile->SetOff();
    if (shootPrefab) {
        Transform* origin = ProjectileOriginPoint ? ProjectileOriginPoint.get() : transform();
        // The effect is created at the origin's position without being parented to it, and is
        // removed after 2 seconds. It is optional: without shootPrefab the missile flies all the
        // same.
        if (GameObject* effect = Instantiate(shootPrefab, origin->position(), 0))
            Object::Destroy(effect, 2);
    }
    setOff = true;
}

void ProjectileShooter::Reflect(TypeBuilder<ProjectileShooter>& b) {
    b.Field("ProjectileObject", &ProjectileShooter::ProjectileObject)
        .Field("ProjectileOriginPoint", &ProjectileShooter::ProjectileOriginPoint)
        .Field("shootPrefab", &ProjectileShooter::shootPrefab)
        .Field("ShooterAnimator", &ProjectileShooter::ShooterAnimator)
        .Field("ShootAnimation", &ProjectileShooter::ShootAnimation)
        .Method("SetOffProjectile", &ProjectileShooter::SetOffProjectile);
}
