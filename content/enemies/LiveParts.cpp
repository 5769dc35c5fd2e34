/*
 * Looks up each live part of a dead body separately and passes over a missing one, so bodies of
 * differing make-up can share it.
 */
#include "content/enemies/LiveParts.h"

#include "content/enemies/EnemyAnimation.h"
#include "content/npc/NPCEntity.h"
#include "engine/anim/Animator.h"
#include "foundation/framework/TransformDeepChildExtension.h"

void StripLiveParts(Component& body) {
    if (auto* animator = body.GetComponentInChildren<Animator>()) {
        animator->SetEnabled(false);
        Object::Destroy(animator);
    }
    if (Transform* ik = TransformDeepChildExtension::FindDeepChild(body.transform(), "IK"))
        ik->gameObject()->SetActive(false);
    // A caller that still needs the entity must be done with it before this runs.
    if (auto* animation = body.GetComponent<EnemyAnimation>()) Object::Destroy(animation);
    if (auto* entity = body.GetComponent<NPCEntity>()) Object::Destroy(entity);
}
