/*
 * Raises and lowers a mole by feeding two tweens into one height function. Awake connects both
 * tweens to SetHeight and sinks the body by its own height; AppearMole and HideMole then just
 * start the matching tween with its effects. A hit goes through HideMole as well, and then
 * interrupts the time trigger and throws dust. Ground particles run from the start of hiding until
 * the hide tween completes.
 */
#include "content/props/MoleController.h"

#include <algorithm>

#include "content/props/TimeTrigger.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void MoleController::Awake() {
    appearanceTween.update.Add(this, &MoleController::SetHeight);
    hideTween.update.Add(this, &MoleController::SetHeight);
    hideTween.completed.Add(this, &MoleController::OnHideCompleted);
    if (body) {
        // Taken here because SetHeight later overwrites the body's size, and its sums need the
        // original height.
        maxMovementSize = body->size().y;
        body->transform()->SetLocalPosition({0, -maxMovementSize, 0});
    }
    timeTrigger = GetComponent<TimeTrigger>();
}

// The mole first slides up at its own height, then stays at ground level and grows. With
// maxMovementSize 1 and targetSize 2, v = 0.25 gives y = -0.5 and height 1, while v = 1 gives y =
// 0 and height 2.
void MoleController::SetHeight(float v) {
    float a = targetSize * v;
    if (body) {
        Transform* t = body->transform();
        Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x, std::min(a - maxMovementSize, 0.0f), p.z});
        // Beyond ground level the mole stretches taller.
        float h = std::max(maxMovementSize, a);
        Vector2 size{body->size().x, h};
        body->SetSize(size);
        if (collider) {
            collider->SetSize(size);
            // Half the height as offset puts the box's lower edge at the body's origin, so it
            // grows upwards with the picture.
            collider->SetOffset({0, h / 2});
        }
    }
    // The cap shows until the top of the mole reaches capHideHeight above the ground.
    if (cap) cap->SetActive(a - maxMovementSize < capHideHeight);
}

void MoleController::AppearMole() {
    if (AppearSound) AppearSound->Play();
    appearanceTween.Start(this);
}

void MoleController::HideMole(bool) {
    if (HideSound) HideSound->Play();
    if (groundParticles) groundParticles->Play();
    // A repeated call plays the effects again but doesn't restart a hide already under way. The
    // argument has no influence.
    if (!hideTween.isBusy) hideTween.Start(this);
}

void MoleController::OnMoleHit(Vector2) {
    if (HitSound) HitSound->Play();
    HideMole(false);
    if (timeTrigger) timeTrigger->InterruptOnDownEvent();
    if (dustParticles && body) {
        Vector3 at = body->transform()->position();
        // Halfway up the full-grown mole along the body's own up direction, so a tilted mole gets
        // its dust in the right place; targetSize 2 puts it 1 unit from the origin.
        Vector2 up = body->transform()->up() * (targetSize * 0.5f);
        dustParticles->transform()->SetPosition({at.x + up.x, at.y + up.y, at.z});
        dustParticles->shape.scale.z = targetSize;
        dustParticles->Play();
    }
}

void MoleController::OnHideCompleted() {
    if (groundParticles) groundParticles->Stop();
}

void MoleController::Reflect(TypeBuilder<MoleController>& b) {
    using C = MoleController;
    b.Field("body", &C::body)
        .Field("collider", &C::collider)
        .Field("cap", &C::cap)
        .Field("capHideHeight", &C::capHideHeight)
        .Field("targetSize", &C::targetSize)
        .Field("appearanceTween", &C::appearanceTween)
        .Field("hideTween", &C::hideTween)
        .Field("groundParticles", &C::groundParticles)
        .Field("dustParticles", &C::dustParticles)
        .Field("hitParticles", &C::hitParticles)
        .Field("HitSound", &C::HitSound)
        .Field("HideSound", &C::HideSound)
        .Field("AppearSound", &C::AppearSound);
    b.Method("AppearMole", &C::AppearMole)
        .Method("HideMole", &C::HideMole)
        .Method("OnMoleHit", &C::OnMoleHit);
}
