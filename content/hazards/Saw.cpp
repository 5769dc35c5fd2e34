/*
 * Turns the blade every frame and passes a collision on along two independent routes, killing an
 * NPCEntity and notifying a SawCallback; one collision can take both.
 */
#include "content/hazards/Saw.h"

#include "content/hazards/SawCallback.h"
#include "content/npc/NPCEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

void Saw::Update() {
    // Scaled by frame time: 180 degrees per second over a 0.02 second frame turns the blade 3.6
    // degrees.
    if (rotationTransform) rotationTransform->Rotate(rotationSpeed * Time::deltaTime());
}

void Saw::OnCollisionEnter2D(const Collision2D& collision) {
    if (Rigidbody2D* body = collision.rigidbody()) {
        if (auto* entity = body->GetComponentInParent<NPCEntity>()) {
            ContactPoint2D contact = collision.GetContact(0);
            entity->Kill(contact.point, contact.relativeVelocity);
        }
    }
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (auto* receiver = other->GetComponent<SawCallback>()) receiver->Rise();
}

void Saw::Reflect(TypeBuilder<Saw>& b) {
    b.Field("rotationTransform", &Saw::rotationTransform)
        .Field("rotationSpeed", &Saw::rotationSpeed)
        .Field("grinderSound", &Saw::grinderSound);
}
