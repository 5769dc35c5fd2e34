/*
 * Turns aim callbacks into a trajectory preview and a later animation callback into one
 * projectile. Awake caches the template's mass and gravity for the preview, while shootDirection
 * and canThrowSpear carry the aim's outcome over to StartThrowSpear. OnAimEnd has to store the
 * direction before that callback arrives, because the throw itself receives no aim.
 */
#include "level/hero/SpearThrower.h"

#include <cmath>

#include "content/projectiles/IBullet.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/events/GameActions.h"
#include "level/hero/IThrowIndicator.h"
#include "level/hero/TemplateBody.h"

void SpearThrower::Awake() {
    throwIndicator = GetComponent<IThrowIndicator>();
    if (!spearPrefab) {
        Log::Error("SpearThrower on '" + gameObject()->name() + "' has no spear template.");
        // This early return leaves spearMass at 0, a mass for which ThrowTrajectory refuses to
        // draw a path.
        return;
    }
    TemplateBody body = TemplateBody::Read(*spearPrefab, "SpearThrower on '" + name() + "'");
    spearMass = body.mass;
    spearGravityScale = body.gravityScale;
}

Vector3 SpearThrower::ThrowPosition() const {
    return throwPoint ? throwPoint->position() : transform()->position();
}

void SpearThrower::ShowTrajectory(Vector3 aim) {
    if (throwIndicator)
        throwIndicator->Show(ThrowPosition(), aim, throwForce, spearMass, spearGravityScale);
}

void SpearThrower::OnAimBegin(Vector3 aim) {
    canThrowSpear = true;
    ShowTrajectory(aim);
}

void SpearThrower::OnAimUpdate(Vector3 aim) {
    ShowTrajectory(aim);
}

void SpearThrower::OnAimEnd(Vector3 aim) {
    shootDirection = aim;
    if (throwIndicator) throwIndicator->Hide();
}

void SpearThrower::StartThrowSpear() {
    if (!canThrowSpear) return;
    VibrationController::Haptic(HapticKind::MediumImpact);
    // Disarmed before the spear is built, so a failed throw also uses up the aim; the next
    // OnAimBegin arms it again.
    canThrowSpear = false;

    // The spear's local x axis points back against the aim, so its head leads.
    float angle = std::atan2(-shootDirection.y, -shootDirection.x) * Mathf::Rad2Deg;
    // An aim straight up, (0, 1), gives an angle of -90 degrees, which turns the spear's local x
    // axis to point down.
    GameObject* spear =
        spearPrefab ? Instantiate(spearPrefab, ThrowPosition(), angle, transform()->parent())
                    : nullptr;
    IBullet* projectile = spear ? spear->GetComponent<IBullet>() : nullptr;
    if (!projectile) {
        Log::Error("SpearThrower on '" + gameObject()->name() +
                   "': the spear template gives no IBullet; nothing was thrown.");
        if (spear) Object::Destroy(spear);
        return;
    }
    // An impulse: the spear leaves at aim × throwForce × step ÷ its mass, as the preview showed.
    projectile->Shoot(shootDirection * throwForce * Time::fixedDeltaTime());
    if (throwSound) throwSound->Play();
    // Reached only after Shoot, so a throw that failed above plays no sound and raises no event.
    GameActions::OnPlayerShoot.Rise(gameObject());
}

void SpearThrower::Reflect(TypeBuilder<SpearThrower>& b) {
    b.Field("spearPrefab", &SpearThrower::spearPrefab)
        .Field("throwPoint", &SpearThrower::throwPoint)
        .Field("throwForce", &SpearThrower::throwForce)
        .Field("throwSound", &SpearThrower::throwSound)
        .Method("StartThrowSpear", &SpearThrower::StartThrowSpear);
}
