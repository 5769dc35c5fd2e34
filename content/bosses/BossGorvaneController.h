#pragma once
#include <memory>
#include <vector>

#include "content/bosses/BossStage.h"
#include "content/bosses/IBoss.h"
#include "content/enemies/StandardEnemy.h"

class Animator;
class AudioSource;
class BodyFader;
class HealthBar;
class ParticleSystem;
class Rigidbody2D;
class EnemyAnimation;
namespace Skins {
class EnemySkin;
class SkinAtlas;
}  // namespace Skins

// The teleporting boss: every hit costs it a stage and sends it, faded out and in, to the
// next; the hit at the last stage kills it. Its stages advance in the body's ragdoll gate.
class BossGorvaneController : public StandardEnemy, public IBoss {
public:
    static constexpr float FadeTime = 0.5f;

    bool playHitSoundOnDeath = false;
    Ref<AudioSource> hitSound;
    Ref<BodyFader> fader;
    std::shared_ptr<Skins::SkinAtlas> overrideKilledAtlas;
    Ref<ParticleSystem> teleportParticle;
    Ref<HealthBar> hpBar;
    Ref<Animator> animator;
    Ref<EnemyAnimation> enemyAnimation;
    Ref<Skins::EnemySkin> enemySkin;
    Ref<GameObject> ik;
    Ref<Rigidbody2D> rb;
    std::vector<BossStage> stages;
    int currStage = 0;
    bool isHit = true;  // until its first frame

    // Its own first-frame step: the boss is not announced.
    void Start() override;
    void KillEnemy(DeathCause deathCause) override;
    // A bullet through the trigger plays the hit sequence at the stage it stands at.
    void OnBulletHitEnemy(Collider2D* bulletCollider) override;

    void StartFight() override;
    BossType Boss() const override { return BossType::Gorvane; }
    virtual void NextStage();

    bool IsHit() const { return isHit; }
    bool CanDie() const { return currStage == static_cast<int>(stages.size()); }
    // The ragdoll gate's step: one stage gone.
    void IncStage();

    static void Reflect(TypeBuilder<BossGorvaneController>& b);

protected:
    void ActivateProperStage();
    void Die(DeathCause deathCause);
};
