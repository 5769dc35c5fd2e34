#pragma once
#include "content/npc/DeathCause.h"
#include "engine/core/Core.h"

class Collider2D;
class NPCEntity;

// The referee: killing him loses the stage. Shot, he stays as a ragdoll; killed any other way
// he vanishes.
class JudgeController : public MonoBehaviour {
public:
    Ref<NPCEntity> entity;

    void Awake() override;

    // Wired to the body's bullet trigger.
    void OnBulletHit(Collider2D* bulletCollider);
    void KillAndDestroyJudge(DeathCause cause);
    void KillJudge();

    static void Reflect(TypeBuilder<JudgeController>& b);
};
