/*
 * Raises GameActions::OnCoachBoardHit, if something is bound to it, for each collision with an
 * object on the bullet layer; a collision without an object is ignored.
 */
#include "content/enemies/EnemyCoachBoardHitDetector.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "foundation/events/GameActions.h"
#include "foundation/globals/GameData.h"

void EnemyCoachBoardHitDetector::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other || other->layer() != GameData::BULLET_LAYER()) return;
    if (GameActions::OnCoachBoardHit) GameActions::OnCoachBoardHit();
}

void EnemyCoachBoardHitDetector::Reflect(TypeBuilder<EnemyCoachBoardHitDetector>&) {}
