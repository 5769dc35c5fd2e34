#pragma once
#include "content/npc/EnemyController.h"
#include "engine/physics/LayerMask.h"

class AudioSource;
class Collider2D;
class EnemyTriggerCollider;

// An enemy in a suit of armour: the first bullet knocks the armour off and bounces away, the
// next one kills it. It is not announced, so the level neither counts nor waits for it.
class ArmoredEnemy : public EnemyController {
public:
    Ref<GameObject> bigDude;     // the armoured look
    Ref<GameObject> smallDude;   // the bare look
    Ref<GameObject> armorParts;  // the pieces with their bodies, hidden until they fly off
    float armorDecompositionForce = 200;
    LayerMask triggerMask;  // the armour's colliders, found by a short ray along the bullet
    bool hasArmor = false;
    Ref<EnemyTriggerCollider> Trigger_Big;
    Ref<EnemyTriggerCollider> Trigger_Small;
    Ref<AudioSource> suitTakedownSound;

    // Its own first-frame step, without the announcement; it gives every look on the enemy the
    // world's looks.
    void Start() override;
    void KillEnemy(DeathCause deathCause) override;

    void OnBulletHit(Collider2D* bulletCollider);

    static void Reflect(TypeBuilder<ArmoredEnemy>& b);

private:
    void ThrowArmorOff();
};
