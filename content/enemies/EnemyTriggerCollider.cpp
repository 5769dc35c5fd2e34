/*
 * Filters trigger entries down to bullets, raises the headshot where it applies and passes the
 * bullet on through the event. gotShot is the state kept between entries.
 */
#include "content/enemies/EnemyTriggerCollider.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "foundation/events/GameActions.h"
#include "foundation/globals/GameData.h"

void EnemyTriggerCollider::OnTriggerEnter2D(Collider2D* other) {
    // Clearing the flag on each entry is what lets a trigger without a head react to every bullet.
    if (!headshotCollider) gotShot = false;
    if (!other || other->gameObject()->layer() != GameData::BULLET_LAYER() || gotShot) return;
    if (headshotCollider && headshotCollider->bounds().Intersects(other->bounds())) {
        if (GameActions::OnEnemyHeadshot) GameActions::OnEnemyHeadshot();
    }
    OnBulletHitEnemyTrigger.Invoke(other);
    // Set after the event, so handlers of the accepted bullet still see false; when
    // canBeKilledWithBullets is off, the trigger stays open.
    gotShot = canBeKilledWithBullets;
}

void EnemyTriggerCollider::Reflect(TypeBuilder<EnemyTriggerCollider>& b) {
    b.Field("OnBulletHitEnemyTrigger", &EnemyTriggerCollider::OnBulletHitEnemyTrigger)
        .Field("headshotCollider", &EnemyTriggerCollider::headshotCollider)
        .Field("gotShot", &EnemyTriggerCollider::gotShot)
        .Field("canBeKilledWithBullets", &EnemyTriggerCollider::canBeKilledWithBullets);
}
