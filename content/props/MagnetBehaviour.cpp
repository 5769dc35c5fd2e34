/*
 * Keeps a point effector and a particle picture in step. The active flag of the effector's object
 * is the on/off state, read by IsOn, while isPulling picks both the sign of the force and the
 * particle system shown. Start records the systems' original angles, sets the force, shapes the
 * chosen system and then applies toggleOnAwake. SwapForce repeats the force and shaping steps for
 * the other direction.
 */
#include "content/props/MagnetBehaviour.h"

#include "content/props/CirclePathCreator.h"
#include "engine/data/Reflect.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Gives null for a missing system, for one without children, or when the first child has no
// particle system; the loops over the pair skip nulls.
ParticleSystem* FirstChildSystem(ParticleSystem* system) {
    if (!system || system->transform()->childCount() == 0) return nullptr;
    return system->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
}

}  // namespace

void MagnetBehaviour::Start() {
    circlePathCreator = GetComponent<CirclePathCreator>();
    // Must be read before ChooseParticleSystem turns the systems, since these angles are the base
    // for later turns.
    if (PullingParticlePrefab)
        pullingAngle_ = PullingParticlePrefab->transform()->localEulerAngles().z;
    if (PushingParticlePrefab)
        pushingAngle_ = PushingParticlePrefab->transform()->localEulerAngles().z;
    SetForce();
    ChooseParticleSystem();
    if (!toggleOnAwake) {
        if (PointEffector) PointEffector->gameObject()->SetActive(false);
        SetParticlesOn(false);
    } else {
        SetParticlesOn(true);
    }
}

bool MagnetBehaviour::IsOn() const {
    return PointEffector && PointEffector->gameObject()->activeSelf();
}

// The sign alone sets the direction: a force of 100 is applied as -100 when pulling.
void MagnetBehaviour::SetForce() {
    if (PointEffector) PointEffector->SetForceMagnitude(isPulling ? -force : force);
}

void MagnetBehaviour::ChooseParticleSystem() {
    CurrentParticleSystem = isPulling ? PullingParticlePrefab : PushingParticlePrefab;
    ParticleSystem* system = CurrentParticleSystem.get();
    if (!system) return;
    const float radius = circlePathCreator ? circlePathCreator->radius : 0.0f;
    const float arc = circlePathCreator ? circlePathCreator->arcAngle : 0.0f;
    for (ParticleSystem* p : {system, FirstChildSystem(system)}) {
        if (!p) continue;
        p->main.startLifetime = radius;
        p->shape.arc = arc;
        // Pulling particles start out at the radius, pushing ones at the centre.
        p->shape.radius = isPulling ? radius : 0.0f;
    }
    // From the template's turn each time, so swapping never turns it further.
    const float base = isPulling ? pullingAngle_ : pushingAngle_;
    // Turning back by half the arc keeps the fan centred on the base angle: base 90 and arc 60
    // give 60. The child system turns with its parent.
    system->transform()->SetLocalEulerAngles({0, 0, base - arc / 2});
}

// Switches emission on the current system and its first child, leaving their objects active.
void MagnetBehaviour::SetParticlesOn(bool on) {
    ParticleSystem* system = CurrentParticleSystem.get();
    for (ParticleSystem* p : {system, FirstChildSystem(system)})
        if (p) p->emission.enabled = on;
}

void MagnetBehaviour::ToggleMagnet() {
    if (!PointEffector) return;
    GameObject* effector = PointEffector->gameObject();
    effector->SetActive(!effector->activeSelf());
    SetParticlesOn(effector->activeSelf());
}

// Without an effector IsOn is false, so this does nothing.
void MagnetBehaviour::SwapForce() {
    if (!IsOn()) return;
    isPulling = !isPulling;
    SetForce();
    // Has to come before ChooseParticleSystem replaces CurrentParticleSystem, or the old system
    // would go on emitting.
    SetParticlesOn(false);
    ChooseParticleSystem();
    SetParticlesOn(true);
}

void MagnetBehaviour::Reflect(TypeBuilder<MagnetBehaviour>& b) {
    b.Field("PullingParticlePrefab", &MagnetBehaviour::PullingParticlePrefab)
        .Field("PushingParticlePrefab", &MagnetBehaviour::PushingParticlePrefab)
        .Field("PointEffector", &MagnetBehaviour::PointEffector)
        .Field("toggleOnAwake", &MagnetBehaviour::toggleOnAwake)
        .Field("isPulling", &MagnetBehaviour::isPulling)
        .Field("force", &MagnetBehaviour::force)
        .Method("ToggleMagnet", &MagnetBehaviour::ToggleMagnet)
        .Method("SwapForce", &MagnetBehaviour::SwapForce);
}
