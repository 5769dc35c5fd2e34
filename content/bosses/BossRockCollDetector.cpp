/*
 * Turns the engine's collision and trigger callbacks into two events that the fists and the head
 * subscribe to, letting through only objects on the Player layer.
 */
#include "content/bosses/BossRockCollDetector.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"

bool BossRockCollDetector::IsPlayer(const GameObject* go) {
    return go && go->layer() == LayerMask::NameToLayer("Player");
}

void BossRockCollDetector::OnCollisionEnter2D(const Collision2D& collision) {
    if (IsPlayer(collision.gameObject())) OnPlayerHit.Invoke();
}

// A trigger entry raises the same event as a solid collision, so a subscriber can't tell the two
// apart.
void BossRockCollDetector::OnTriggerEnter2D(Collider2D* other) {
    if (other && IsPlayer(other->gameObject())) OnPlayerHit.Invoke();
}

void BossRockCollDetector::OnTriggerExit2D(Collider2D* other) {
    if (other && IsPlayer(other->gameObject())) OnPlayerLeft.Invoke();
}

void BossRockCollDetector::Reflect(TypeBuilder<BossRockCollDetector>& b) {
    (void)b;
}
