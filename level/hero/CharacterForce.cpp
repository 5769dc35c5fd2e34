/*
 * Grabs an object with one aim and throws it with a later one. OnAimBegin notes whether something
 * is held, and OnAimEnd compares that note with the present state to choose between Grab and
 * Throw. In between, FixedUpdate pulls the held object towards aimTarget. All of them share
 * target, which is set by Grab and cleared by Throw.
 */
#include "level/hero/CharacterForce.h"

#include <cmath>

#include "content/ragdoll/Ragdoll2D.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/hero/ForceInteractor.h"

namespace ForceMode {

void CharacterForce::OnAimBegin(Vector3 aim) {
    // Taken at the start of the aim, so an object lost before the release is noticed and does not
    // lead to a new grab in the same aim.
    interactingWithTarget = target.get() != nullptr;
    TurnArm(aim);
}

void CharacterForce::OnAimUpdate(Vector3 aim) {
    TurnArm(aim);
}

// A mirrored hero turns his arm the other way round, so that it still points along the aim.
void CharacterForce::TurnArm(Vector3 aim) {
    if (!aimPoint) return;
    float angle = std::atan2(aim.y, aim.x) * Mathf::Rad2Deg;
    // For an aim to the right, atan2 gives 0 and a mirrored arm is set to -180.
    if (aimPoint->lossyScale().x <= 0) angle -= 180;
    aimPoint->SetEulerAngles({0, 0, angle});
}

void CharacterForce::OnAimEnd(Vector3 aim) {
    Vector2 direction = Vector2{aim.x, aim.y}.normalized();
    ForceInteractor* held = target.get();
    if (!held && !interactingWithTarget) {
        Grab(direction);
    } else if (held && interactingWithTarget) {
        Throw(*held, direction);
    }
    // Otherwise the held object vanished during the aim: the grab is empty for the next one.
}

void CharacterForce::Grab(Vector2 direction) {
    // A zero aim has no direction to cast a ray along.
    if (direction == Vector2{}) return;
    Vector3 from = aimPoint ? aimPoint->position() : transform()->position();
    RaycastHit2D hit =
        Physics2D::Raycast({from.x, from.y}, direction, GRAB_DISTANCE, interactableLayer);
    // The collider hit must belong to a rigid body. The interactor is then sought upwards from it,
    // so hitting a child part grabs the whole object.
    if (!hit || !hit.collider->attachedRigidbody()) return;
    ForceInteractor* interactor = hit.collider->GetComponentInParent<ForceInteractor>();
    if (!interactor) return;
    target = interactor;
    // Paired with ResumeDefaultData in Throw; it runs before the grab changes the body's velocity
    // or its listeners are told.
    interactor->SaveDefaultData();
    if (Rigidbody2D* body = interactor->TargetBody()) body->SetVelocity({});
    interactor->onForceInfluence.Invoke();
}

void CharacterForce::Throw(ForceInteractor& held, Vector2 direction) {
    held.ResumeDefaultData();
    Rigidbody2D* body = held.TargetBody();
    // Clears the speed left from the pull, so the throw depends on the aim and the force alone.
    if (body) body->SetVelocity({});
    float force = held.OverrideDefaultForce() ? held.ThrowForce() : throwForce;
    float step = Time::fixedDeltaTime();
    Ragdoll2D* ragdoll = held.GetComponent<Ragdoll2D>();
    if (ragdoll && ragdoll->RagdollEnabled()) {
        ragdoll->AddForce(direction * force * ragdoll->TotalMass() * step, ForceMode2D::Force);
    } else if (body) {
        // The factor of mass cancels the body's own mass, so light and heavy objects gain the same
        // speed from the same force.
        body->AddForceAtPosition(direction * force * body->mass() * step,
                                 held.Position() + held.Offset(), ForceMode2D::Force);
    }
    // Cleared before the event, so its listeners already find nothing held.
    target = nullptr;
    held.onForceReleased.Invoke();
}

void CharacterForce::FixedUpdate() {
    ForceInteractor* held = target.get();
    Rigidbody2D* body = held ? held->TargetBody() : nullptr;
    if (!body || !aimTarget) return;
    Vector3 hover = aimTarget->position();
    Vector2 toHover = Vector2{hover.x, hover.y} + held->Offset() - held->Position();
    // k is 1 from one unit outwards and equals the distance within it. At 0.25 units the pull is a
    // quarter, and a limit of 20 becomes 5.
    float k = Mathf::Clamp(toHover.magnitude(), 0.0f, 1.0f);
    body->AddForce(toHover.normalized() * body->mass() * pullForce * Time::fixedDeltaTime() * k,
                   ForceMode2D::Force);
    // Limits the whole velocity, whatever caused it; at distance zero the limit is zero and the
    // object stops.
    body->SetVelocity(Vector2::ClampMagnitude(body->velocity(), maxPullingMagnitude * k));
}

void CharacterForce::Reflect(TypeBuilder<CharacterForce>& b) {
    b.Field("interactableLayer", &CharacterForce::interactableLayer)
        .Field("pullForce", &CharacterForce::pullForce)
        .Field("maxPullingMagnitude", &CharacterForce::maxPullingMagnitude)
        .Field("throwForce", &CharacterForce::throwForce)
        .Field("aimTarget", &CharacterForce::aimTarget)
        .Field("aimPoint", &CharacterForce::aimPoint);
}

}  // namespace ForceMode
