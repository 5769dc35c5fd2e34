/*
 * Runs the fight as one coroutine over the attacking parts, which it drives through
 * IBossAttackingPart: it gives a command, then polls the part's state until the part reports that
 * it is done. Start switches input off, and once the body has risen StartBattle switches it on and
 * starts Attack. A beaten part costs one health and brings on the next stage. After the last part
 * the body sinks back and Die reports the death through the game's events. The static helpers hold
 * what the fists and the head share.
 */
#include "content/bosses/BossRockController.h"

#include <algorithm>

#include "content/bosses/BossInput.h"
#include "content/bosses/BossRockTutorial.h"
#include "content/bosses/IBossAttackingPart.h"
#include "content/bosses/UI_BossFightPanel.h"
#include "content/bosses/UI_BossHealth.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/GameActions.h"
#include "level/hero/CharacterThrower.h"
#include "level/hero/Luchador.h"

namespace {
constexpr float kWarningSolidTime = 0.1f;
constexpr float kZoneBlinkTime = 0.5f;
constexpr float kZoneFadeOutTime = 0.2f;

void Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}
}  // namespace

Vector3 BossRockController::HeroPosition() {
    auto* hero = Object::FindObjectOfType<Luchador>();
    return hero ? hero->transform()->position() : Vector3{};
}

// The death is reported even when the scene has no thrower to start the ragdoll.
void BossRockController::CatchHero() {
    if (auto* thrower = Object::FindObjectOfType<CharacterThrower>()) thrower->StartRagdoll();
    GameActions::OnPlayerDie.Rise();
}

// The flag is set before the strike is looked at, so a touch that catches the hero uses up the
// part's one count too. With finishedPunch false the first touch catches him; with it true the
// first touch returns true and the caller plays the part's defeat.
bool BossRockController::BeatenByTouch(bool& gotHitByPlayer, bool finishedPunch) {
    if (gotHitByPlayer) return false;
    gotHitByPlayer = true;
    if (!finishedPunch) {
        CatchHero();
        return false;
    }
    return true;
}

void BossRockController::SolidWarning(const Ref<GameObject>& icon) {
    if (!icon) return;
    // The icon's blink loops without end, so it has to be cancelled or it would keep changing the
    // alpha against this tween.
    Tween::CancelAll(icon.get());
    Tween::Alpha(icon.get(), 1, kWarningSolidTime);
}

void BossRockController::BlinkZone(const Ref<GameObject>& back) {
    // Loops until FadeZoneOut cancels it.
    if (back) Tween::Alpha(back.get(), 0, kZoneBlinkTime).SetLoops(-1, LoopType::PingPong);
}

void BossRockController::FadeZoneOut(const Ref<GameObject>& back, const Ref<GameObject>& icon) {
    for (const Ref<GameObject>& go : {back, icon}) {
        if (!go) continue;
        Tween::CancelAll(go.get());
        Tween::Alpha(go.get(), 0, kZoneFadeOutTime);
    }
}

void BossRockController::Awake() {
    std::vector<IBossAttackingPart*> parts = GetComponentsInChildren<IBossAttackingPart>(true);
    // The order of the children doesn't matter: the right hand (0) comes first, then the left hand
    // (1), then the head (2). Equal values keep the order in which they were found.
    std::stable_sort(parts.begin(), parts.end(), [](IBossAttackingPart* a, IBossAttackingPart* b) {
        return a->AttackingPart() < b->AttackingPart();
    });
    atkParts.clear();
    for (IBossAttackingPart* part : parts)
        atkParts.emplace_back(dynamic_cast<MonoBehaviour*>(part));
    if (static_cast<int>(atkParts.size()) != PartsCount)
        Log::Error("BossRockController on '" + name() + "' has " + std::to_string(atkParts.size()) +
                   " attacking parts, not " + std::to_string(PartsCount) + ".");
    tutorial = Object::FindObjectOfType<BossRockTutorial>();
    // Taken before the rise moves the body, since the body sinks back to this point at the end.
    if (bodyMoveable) hiddenPos = bodyMoveable->transform()->position();
}

void BossRockController::Start() {
    EnemyController::Start();
    BossInput::Disable();
    for (BossStage& stage : stages) stage.ActivateObjects(false);
    ActivateProperStage();
    // With a fight panel in the scene the fight doesn't begin here and waits for a call to
    // StartFight.
    if (!Object::FindObjectOfType<UI_BossFightPanel>()) StartFight();
}

// currStage is the index of the next stage to show, one ahead of the stage in play. With 3 stages,
// Start shows 0 and leaves 1; the first beaten part destroys the objects of 0, shows 1 and leaves
// 2; the second shows 2 and leaves 3. The call after the third part is out of range and returns,
// so stage 2 stays.
void BossRockController::ActivateProperStage() {
    if (currStage < 0 || currStage >= static_cast<int>(stages.size())) return;
    if (currStage > 0) stages[currStage - 1].DestroyObjects();
    stages[currStage].ActivateObjects(true);
    currStage += 1;
}

void BossRockController::StartFight() {
    if (!bodyMoveable || !readyPosition) {
        Log::Error("BossRockController on '" + name() + "' misses its body or ready point.");
        // The battle starts without the rise, as StartBattle is what switches input back on.
        StartBattle();
        return;
    }
    // The boss may be gone before the tween ends, so the callback holds a Ref and checks it.
    Ref<BossRockController> self(this);
    Tween::Move(bodyMoveable.get(), readyPosition->transform()->position(), RiseTime)
        .SetEase(Ease::Linear)
        .SetOnComplete([self] {
            if (self) self->StartBattle();
        });
}

void BossRockController::StartBattle() {
    BossInput::Enable();
    UnmaskSprites(true);
    StartCoroutine(Attack());
}

void BossRockController::UnmaskSprites(bool unmask) {
    for (const Ref<SpriteRenderer>& sprite : spritesToUnmaskAfterMove) {
        if (sprite)
            sprite->SetMaskInteraction(unmask ? SpriteMaskInteraction::None
                                              : SpriteMaskInteraction::VisibleInsideMask);
    }
}

IBossAttackingPart* BossRockController::PartOf(const Ref<MonoBehaviour>& part) {
    return dynamic_cast<IBossAttackingPart*>(part.get());
}

// A missing part counts as being in the asked state, so a wait on a destroyed part ends instead of
// lasting forever. Attack therefore tests PartOf again before it gives the next command.
bool BossRockController::PartGoneOr(size_t index, bool (IBossAttackingPart::*state)() const) const {
    IBossAttackingPart* part = index < atkParts.size() ? PartOf(atkParts[index]) : nullptr;
    return !part || (part->*state)();
}

Routine BossRockController::Attack() {
    // A part gone with its object is passed over, so the fight can still end.
    for (size_t i = 0; i < atkParts.size(); ++i) {
        co_await WaitForSeconds{timeBetwAttacks};
        // The part is looked up anew after a wait, because it may have been destroyed while the
        // coroutine was suspended; no raw pointer is kept across a co_await.
        if (!PartOf(atkParts[i])) continue;
        PartOf(atkParts[i])->ShowDangerZone(true);
        // A fist is ready at once, the head only when its zone scaler has called back.
        co_await WaitUntil{
            [this, i] { return PartGoneOr(i, &IBossAttackingPart::DangerZoneReady); }};
        if (tutorial) tutorial->StartTutorial(BossRockTutorial::TutorialType::Escape);
        // This turns true when the hero leaves the zone. The escape hint shows until then, and the
        // strike follows dangerZoneTime seconds later.
        co_await WaitUntil{[this, i] { return PartGoneOr(i, &IBossAttackingPart::PunchReady); }};
        if (tutorial) tutorial->StopTutorial();
        co_await WaitForSeconds{dangerZoneTime};
        if (!PartOf(atkParts[i])) continue;
        PartOf(atkParts[i])->StartPunch();
        Play(PartOf(atkParts[i])->AttackingPart() == AttackingPart::Head ? headSound : fistSound);
        co_await WaitUntil{[this, i] { return PartGoneOr(i, &IBossAttackingPart::FinishedPunch); }};
        co_await WaitForSeconds{waitTimeAfterHit};
        if (!PartOf(atkParts[i])) continue;
        PartOf(atkParts[i])->BecomeVulnerable();
        if (tutorial) tutorial->StartTutorial(BossRockTutorial::TutorialType::Attack);
        co_await WaitUntil{[this, i] { return PartGoneOr(i, &IBossAttackingPart::HitByPlayer); }};
        if (tutorial) tutorial->StopTutorial();
        Play(hitSound);
        if (healthBar) healthBar->RemoveHealth();
        // HitByPlayer turns true at the touch, Defeated only when the part has pulled back, so the
        // health drops at once and the stage changes later.
        co_await WaitUntil{[this, i] { return PartGoneOr(i, &IBossAttackingPart::Defeated); }};
        ActivateProperStage();
    }

    // Input stays off through the death wait and the sinking.
    BossInput::Disable();
    co_await WaitForSeconds{waitTimeBeforeDeath};
    // The sprites are clipped to the mask again before the body sinks.
    UnmaskSprites(false);
    if (deathParticle) deathParticle->Play();
    if (!bodyMoveable) {
        Die();
        co_return;
    }
    Ref<BossRockController> self(this);
    Tween::Move(bodyMoveable.get(), hiddenPos, SinkTime)
        .SetEase(Ease::Linear)
        .SetOnComplete([self] {
            if (self) self->Die();
        });
}

void BossRockController::Die() {
    KillEnemy(DeathCause::OtherObject);
}

// Raises the two death events and doesn't call the base class's version. The first is tested
// before the call because it may have no handler.
void BossRockController::KillEnemy(DeathCause deathCause) {
    if (GameActions::OnSpecificEnemyDie) GameActions::OnSpecificEnemyDie(this);
    GameActions::OnEnemyDeath.Rise(deathCause);
}

void BossRockController::SetHealthBar(UI_BossHealth* bar) {
    // A null bar is stored as well, and Attack then skips the health display.
    healthBar = bar;
    if (!bar) return;
    // One unit for each part, to match the single RemoveHealth that Attack makes per part.
    bar->Initialize(PartsCount);
    bar->MaxHealth();
}

// atkParts, tutorial, healthBar and hiddenPos aren't registered: Awake and SetHealthBar fill them
// at run time.
void BossRockController::Reflect(TypeBuilder<BossRockController>& b) {
    using C = BossRockController;
    b.Base<EnemyController>();
    b.Field("timeBetwAttacks", &C::timeBetwAttacks)
        .Field("dangerZoneTime", &C::dangerZoneTime)
        .Field("waitTimeAfterHit", &C::waitTimeAfterHit)
        .Field("waitTimeBeforeDeath", &C::waitTimeBeforeDeath)
        .Field("stages", &C::stages)
        .Field("bodyMoveable", &C::bodyMoveable)
        .Field("readyPosition", &C::readyPosition)
        .Field("deathParticle", &C::deathParticle)
        .Field("spritesToUnmaskAfterMove", &C::spritesToUnmaskAfterMove)
        .Field("hitSound", &C::hitSound)
        .Field("fistSound", &C::fistSound)
        .Field("headSound", &C::headSound)
        .Field("currStage", &C::currStage);
    b.Method("StartFight", &C::StartFight)
        .Method("StartBattle", &C::StartBattle)
        .Method("Die", &C::Die)
        .Method("SetHealthBar", &C::SetHealthBar);
}
