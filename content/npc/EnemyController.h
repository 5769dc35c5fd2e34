#pragma once
#include <memory>
#include <vector>

#include "content/npc/DeathCause.h"
#include "engine/core/Core.h"

class AudioClip;
class AudioSource;
class NPCEntity;

// Base of the enemy kinds and bosses. Its three steps are the creation step (Awake), the
// first-frame step (Start, which announces the enemy) and KillEnemy, which the body calls
// through NPCEntity.OnDeadlyCollision; kinds override them and call the base where they keep
// its work.
class EnemyController : public MonoBehaviour {
public:
    std::vector<std::shared_ptr<AudioClip>> deathSounds;     // Standard bodies
    std::vector<std::shared_ptr<AudioClip>> bigDeathSounds;  // Big bodies
    // Must sit on an object of its own below the enemy: playing it takes that object along to
    // a persistent player so that the sound outlives the body.
    Ref<AudioSource> enemyDeathSound;
    Ref<NPCEntity> entity;

    void Awake() override;
    void Start() override;
    virtual void KillEnemy(DeathCause deathCause);

    static void Reflect(TypeBuilder<EnemyController>& b);

private:
    bool hasDeathSound_ = false;
};
