/*
 * Lets an enemy catch a bullet: it turns towards the side the bullet came from, plays the catch
 * and destroys the bullet's object.
 */
#include "content/enemies/BlockerEnemy.h"

#include <cmath>

#include "content/npc/NPCEntity.h"
#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void BlockerEnemy::OnBulletHit(Collider2D* bulletCollider) {
    // A missing entity does not stop the catch; only a dead one does.
    if (!bulletCollider || (entity && entity->IsDead())) return;
    auto* body = bulletCollider->GetComponent<Rigidbody2D>();
    // Turned half about the vertical axis, the body is mirrored left to right.
    bool fromTheRight = body && body->velocity().x < 0;
    Vector3 scale = transform()->localScale();
    // The absolute value drops any earlier mirroring: x of -2 becomes 2 for a bullet from the left
    // and -2 for one from the right.
    float x = std::fabs(scale.x);
    transform()->SetLocalScale({fromTheRight ? -x : x, scale.y, scale.z});
    if (animator) animator->SetTrigger("CatchBall");
    Object::Destroy(bulletCollider->gameObject());
}

void BlockerEnemy::Reflect(TypeBuilder<BlockerEnemy>& b) {
    b.Base<EnemyController>().Field("animator", &BlockerEnemy::animator);
    b.Method("OnBulletHit", &BlockerEnemy::OnBulletHit);
}
