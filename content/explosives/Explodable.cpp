/*
 * Forwards a blast's force to the event wired in the content.
 */
#include "content/explosives/Explodable.h"

#include "engine/data/Reflect.h"

void Explodable::OnExplosion(Vector2 explosionForce) {
    OnExplosionEvent.Invoke(explosionForce);
}

// Blasts may pass whatever they hit: null or an object without a receiver is ignored. Children and
// parents are not searched.
void Explodable::Tell(GameObject* target, Vector2 explosionForce) {
    if (!target) return;
    if (auto* receiver = target->GetComponent<Explodable>()) receiver->OnExplosion(explosionForce);
}

void Explodable::Reflect(TypeBuilder<Explodable>& b) {
    b.Field("OnExplosionEvent", &Explodable::OnExplosionEvent);
    b.Method("OnExplosion", &Explodable::OnExplosion);
}
