/*
 * Measures by raycast how far the beam can reach and fits sprites, end particles and trigger box
 * to that length. SetBeamLength does all the resizing, so the parts agree; Start calls it once
 * regardless, and FixedUpdate only when the measured length has changed. The ray only finds the
 * blocker: receivers are notified through the trigger box. A static flag shared by the lasers
 * keeps a second hum from starting.
 */
#include "content/hazards/LaserBehaviour.h"

#include <algorithm>

#include "content/hazards/LaserEffector.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Box2D refuses a box this thin; a beam shorter than that keeps a sliver of trigger.
constexpr float kThinnestTrigger = 0.01f;

// Changes the height only; the beam keeps its width.
void SetHeight(SpriteRenderer* sprite, float height) {
    if (sprite) sprite->SetSize({sprite->size().x, height});
}
}  // namespace

float LaserBehaviour::BeamLength() const {
    return beamSpriteRenderer ? beamSpriteRenderer->size().y : length_;
}

float LaserBehaviour::MeasureBeam() const {
    if (!beamTransform) return maxBeamSize;
    Vector2 origin = beamTransform->position();
    RaycastHit2D hit = Physics2D::Raycast(origin, -beamTransform->up(), maxBeamSize, beamLayerMask);
    // With maxBeamSize 90, a blocker 12 units away gives 12, and a ray that meets nothing gives
    // 90.
    return hit ? hit.distance : maxBeamSize;
}

void LaserBehaviour::SetBeamLength(float length) {
    length_ = length;
    SetHeight(beamSpriteRenderer.get(), length);
    SetHeight(shineSpriteRenderer.get(), length);
    if (laserEndParticles) laserEndParticles->SetLocalPosition({0, -length, 0});
    if (beamCollider) {
        // The box hangs down from the emitter, so its centre lies half a length below: length 6
        // gives height 6 and offset -3, covering 0 to -6.
        beamCollider->SetSize({beamCollider->size().x, std::max(length, kThinnestTrigger)});
        beamCollider->SetOffset({beamCollider->offset().x, -length / 2});
    }
}

void LaserBehaviour::Start() {
    if (!beamTransform) Log::Error("LaserBehaviour on '" + name() + "' has no beamTransform.");
    SetBeamLength(MeasureBeam());
    if (!InteractionSoundPlaying) {
        InteractionSoundPlaying = true;
        // Remembers that this laser claimed the flag, which OnDestroy needs to know before
        // releasing it.
        playsHum_ = true;
        if (laserCollisionIdleSound) laserCollisionIdleSound->Play();
    }
}

void LaserBehaviour::FixedUpdate() {
    float length = MeasureBeam();
    if (length != BeamLength()) SetBeamLength(length);
}

// Only the laser that started the hum gives it up: a silent laser going away leaves the hum
// that plays, so a new laser does not start a second one over it.
void LaserBehaviour::OnDestroy() {
    if (playsHum_) InteractionSoundPlaying = false;
}

void LaserBehaviour::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    // Looks only on the collider's own object, not on its parents as ElectricWall does.
    if (auto* receiver = other->gameObject()->GetComponent<LaserEffector>())
        receiver->OnLaserEnter(PerformExplosion);
}

void LaserBehaviour::Reflect(TypeBuilder<LaserBehaviour>& b) {
    b.Field("PerformExplosion", &LaserBehaviour::PerformExplosion)
        .Field("beamTransform", &LaserBehaviour::beamTransform)
        .Field("beamSpriteRenderer", &LaserBehaviour::beamSpriteRenderer)
        .Field("shineSpriteRenderer", &LaserBehaviour::shineSpriteRenderer)
        .Field("beamCollider", &LaserBehaviour::beamCollider)
        .Field("laserEndParticles", &LaserBehaviour::laserEndParticles)
        .Field("maxBeamSize", &LaserBehaviour::maxBeamSize)
        .Field("beamLayerMask", &LaserBehaviour::beamLayerMask)
        .Field("laserCollisionIdleSound", &LaserBehaviour::laserCollisionIdleSound);
    b.Method("Explode", &LaserBehaviour::Explode);
}
