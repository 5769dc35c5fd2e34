#pragma once
#include <vector>

#include "content/bosses/BossStage.h"
#include "content/bosses/IBoss.h"
#include "content/npc/EnemyController.h"

class AudioSource;
class BossRockTutorial;
class IBossAttackingPart;
class ParticleSystem;
class SpriteRenderer;
class UI_BossHealth;

// The rock giant fought by the thrown hero. It attacks with its right fist, its left fist and
// its head in turn; each part strikes at the hero and then offers itself to be hit. It has no
// body death of its own: it dies after its third part is beaten.
class BossRockController : public EnemyController, public IBoss {
public:
    enum class AttackingPart : int { RightHand = 0, LeftHand = 1, Head = 2 };

    static constexpr int PartsCount = 3;
    static constexpr float RiseTime = 1;
    static constexpr float SinkTime = 0.5f;

    float timeBetwAttacks = 0;
    float dangerZoneTime = 0;
    float waitTimeAfterHit = 0;
    float waitTimeBeforeDeath = 0;
    std::vector<BossStage> stages;
    Ref<GameObject> bodyMoveable;
    Ref<GameObject> readyPosition;
    Ref<ParticleSystem> deathParticle;
    std::vector<Ref<SpriteRenderer>> spritesToUnmaskAfterMove;
    Ref<AudioSource> hitSound;
    Ref<AudioSource> fistSound;
    Ref<AudioSource> headSound;

    // The parts in attack order, held by their components: a part may go before the boss.
    std::vector<Ref<MonoBehaviour>> atkParts;
    Ref<BossRockTutorial> tutorial;
    Ref<UI_BossHealth> healthBar;
    Vector3 hiddenPos;
    int currStage = 0;

    void Awake() override;
    void Start() override;
    void KillEnemy(DeathCause deathCause) override;

    void StartFight() override;
    BossType Boss() const override { return BossType::Rock; }

    // Where the scene's hero stands; the origin without one.
    static Vector3 HeroPosition();
    // A part that strikes the hero kills him.
    static void CatchHero();

    // What the fists and the head do alike. A touch of the hero on a part counts once: during
    // the strike it catches him, after it the part is beaten (true).
    static bool BeatenByTouch(bool& gotHitByPlayer, bool finishedPunch);
    // The warning icon turns solid as the part strikes.
    static void SolidWarning(const Ref<GameObject>& icon);
    // The zone's back blinks while the part can be hit.
    static void BlinkZone(const Ref<GameObject>& back);
    // The zone's back and icon fade out once the part is beaten.
    static void FadeZoneOut(const Ref<GameObject>& back, const Ref<GameObject>& icon);

    void SetHealthBar(UI_BossHealth* bar);
    void StartBattle();
    void Die();

    static void Reflect(TypeBuilder<BossRockController>& b);

private:
    Routine Attack();
    void ActivateProperStage();
    void UnmaskSprites(bool unmask);
    static IBossAttackingPart* PartOf(const Ref<MonoBehaviour>& part);
    // True when the part is gone or in that state.
    bool PartGoneOr(size_t index, bool (IBossAttackingPart::*state)() const) const;
};
