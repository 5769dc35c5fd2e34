#pragma once
#include "content/effects/MotoroEventCollider2D.h"
#include "engine/core/Core.h"

class Collider2D;

// The trigger through which an enemy notices a bullet: its event, wired in the content to the
// kind's bullet handler, gets the bullet's collider. A trigger with a head lets one bullet
// through (while canBeKilledWithBullets); one without a head reacts to every bullet. A bullet
// whose bounds touch the head raises the headshot first.
class EnemyTriggerCollider : public MonoBehaviour {
public:
    MotoroEventCollider2D OnBulletHitEnemyTrigger;
    Ref<Collider2D> headshotCollider;  // optional
    bool gotShot = false;
    bool canBeKilledWithBullets = true;

    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<EnemyTriggerCollider>& b);
};
