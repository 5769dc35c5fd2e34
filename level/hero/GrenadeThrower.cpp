/*
 * Previews a throw while the player aims and launches the grenade when the aim ends. Awake reads
 * the template's mass and gravity scale once, and the aim's begin and updates hand them to the
 * preview with the throw point and the force. The aim's end creates the grenade at that same
 * point, launches it and reports the shot.
 */
#include "level/hero/GrenadeThrower.h"

#include "content/projectiles/IBullet.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "foundation/events/GameActions.h"
#include "level/hero/IThrowIndicator.h"
#include "level/hero/TemplateBody.h"

void GrenadeThrower::Awake() {
    throwIndicator = GetComponent<IThrowIndicator>();
    if (!bulletPrefab) {
        Log::Error("GrenadeThrower on '" + gameObject()->name() + "' has no grenade template.");
        return;
    }
    // Read from the template because the preview needs these numbers before any grenade exists.
    TemplateBody body = TemplateBody::Read(*bulletPrefab, "GrenadeThrower on '" + name() + "'");
    grenadeMass = body.mass;
    grenadeGravityScale = body.gravityScale;
}

Vector3 GrenadeThrower::ThrowPosition() const {
    return throwPoint ? throwPoint->position() : transform()->position();
}

void GrenadeThrower::ShowTrajectory(Vector3 aim) {
    if (throwIndicator)
        throwIndicator->Show(ThrowPosition(), aim, throwForce, grenadeMass, grenadeGravityScale);
}

void GrenadeThrower::OnAimBegin(Vector3 aim) {
    ShowTrajectory(aim);
}

void GrenadeThrower::OnAimUpdate(Vector3 aim) {
    ShowTrajectory(aim);
}

void GrenadeThrower::OnAimEnd(Vector3 aim) {
    GameObject* grenade = bulletPrefab ? Instantiate(bulletPrefab, ThrowPosition(), 0) : nullptr;
    IBullet* projectile = grenade ? grenade->GetComponent<IBullet>() : nullptr;
    // Hidden before the check below, so a failed throw does not leave the preview on screen.
    if (throwIndicator) throwIndicator->Hide();
    if (!projectile) {
        Log::Error("GrenadeThrower on '" + gameObject()->name() +
                   "': the grenade template gives no IBullet; nothing was thrown.");
        // An instance without an IBullet could not be launched and would stay in the scene; the
        // return also skips the sound and the shot event.
        if (grenade) Object::Destroy(grenade);
        return;
    }
    // The force is scaled by the fixed time step: a unit aim with throwForce 500 and a step of
    // 0.02 gives a vector of length 10.
    projectile->Shoot(aim * throwForce * Time::fixedDeltaTime());
    if (throwSound) throwSound->Play();
    GameActions::OnPlayerShoot.Rise(gameObject());
}

void GrenadeThrower::Reflect(TypeBuilder<GrenadeThrower>& b) {
    b.Field("bulletPrefab", &GrenadeThrower::bulletPrefab)
        .Field("throwPoint", &GrenadeThrower::throwPoint)
        .Field("throwForce", &GrenadeThrower::throwForce)
        .Field("throwSound", &GrenadeThrower::throwSound);
}
