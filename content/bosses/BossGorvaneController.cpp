/*
 * Runs a boss fight as a list of stages. Start hides the stages' objects and enters the current
 * stage; a hit reaches KillEnemy, which either moves the boss on through NextStage or ends the
 * fight in Die. currStage chooses between the two, and IncStage is what advances it. isHit is the
 * lock: set by a hit, it is released once the boss stands at its stage again.
 */
#include "content/bosses/BossGorvaneController.h"

#include "content/bosses/BodyFader.h"
#include "content/bosses/BossInput.h"
#include "content/bosses/HealthBar.h"
#include "content/bosses/UI_BossFightPanel.h"
#include "content/enemies/EnemyAnimation.h"
#include "content/enemies/EnemySkin.h"
#include "content/npc/NPCEntity.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/events/GameActions.h"
#include "frontend/skins/SkinAtlas.h"

void BossGorvaneController::Start() {
    BossInput::Disable();
    if (stages.empty()) {
        // Without a stage the boss has nowhere to stand and no hit points: no fight.
        Log::Error("BossGorvaneController on '" + name() +
                   "' has no stages: the fight cannot start.");
        return;
    }
    // Everything goes off first, then ActivateProperStage turns on the current stage's objects
    // alone.
    for (BossStage& stage : stages) stage.ActivateObjects(false);
    ActivateProperStage();
    isHit = false;
    // With a fight panel in the scene, input stays off here until StartFight is called.
    if (!Object::FindObjectOfType<UI_BossFightPanel>()) StartFight();
}

void BossGorvaneController::StartFight() {
    BossInput::Enable();
}

void BossGorvaneController::IncStage() {
    currStage += 1;
    int n = static_cast<int>(stages.size());
    // The cast avoids integer division: with four stages and one gone the bar shows 3/4 = 0.75.
    if (hpBar && n > 0) hpBar->UpdateBar(static_cast<float>(n - currStage) / n);
}

void BossGorvaneController::ActivateProperStage() {
    // After the last IncStage, currStage equals the number of stages; there is no stage to enter
    // and the boss stays put.
    if (currStage < 0 || currStage >= static_cast<int>(stages.size())) return;
    BossStage& stage = stages[currStage];
    // A stage without a position marker leaves the boss where it is.
    Vector3 at = stage.position ? stage.Position() : transform()->position();
    transform()->SetPosition(at);
    if (rb) {
        // The body is moved along with the transform and loses its speed, so the boss does not
        // drift on from the new place.
        rb->SetPosition({at.x, at.y});
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    if (stage.ChangeRotation()) {
        Vector3 scale = transform()->localScale();
        // Mirrors the current facing instead of setting one, so entering the same stage twice
        // would turn it back.
        scale.x = -scale.x;
        transform()->SetLocalScale(scale);
    }
    if (currStage > 0) stages[currStage - 1].DestroyObjects();
    stage.ActivateObjects(true);
}

void BossGorvaneController::OnBulletHitEnemy(Collider2D* /*bulletCollider*/) {
    KillEnemy(DeathCause::Bullet);
}

void BossGorvaneController::KillEnemy(DeathCause deathCause) {
    // One shot can touch several colliders; the first report sets isHit and the rest end here.
    if (isHit) return;
    isHit = true;
    VibrationController::Haptic(HapticKind::MediumImpact);
    // With three stages, a currStage of 0 to 2 moves the boss on and 3 kills it. IncStage
    // therefore has to count a hit before this runs for the third hit to be the fatal one.
    if (currStage < static_cast<int>(stages.size())) {
        if (hitSound) hitSound->Play();
        NextStage();
        return;
    }
    Die(deathCause);
}

void BossGorvaneController::Die(DeathCause deathCause) {
    if (hpBar) hpBar->Hide();
    if (hitSound && playHitSoundOnDeath) hitSound->Play();
    // A death sound on the boss's own object is not passed to the separate player.
    if (enemyDeathSound && enemyDeathSound->gameObject() != gameObject())
        AudioIndividualPlayer::CreateIndividualPlayer(enemyDeathSound.get());
    if (enemySkin && overrideKilledAtlas) enemySkin->SetSkin(overrideKilledAtlas.get());
    if (animator) animator->SetEnabled(false);
    if (enemyAnimation) enemyAnimation->SetEnabled(false);
    if (ik) ik->SetActive(false);
    // isHit stays set: the dead boss ignores every later hit.
    if (GameActions::OnSpecificEnemyDie) GameActions::OnSpecificEnemyDie(this);
    GameActions::OnEnemyDeath.Rise(deathCause);
}

void BossGorvaneController::NextStage() {
    if (teleportParticle) teleportParticle->Play();
    BossInput::Disable();
    if (!fader) {
        Log::Error("BossGorvaneController on '" + name() + "' has no fader: it moves at once.");
        ActivateProperStage();
        isHit = false;
        BossInput::Enable();
        return;
    }
    // The fades end many frames later, when the boss may be destroyed; the Ref can be tested for
    // that, where a captured this could not.
    Ref<BossGorvaneController> self(this);
    fader->FadeOut(FadeTime, [self] {
        if (!self) return;
        // The move happens between the two fades, at zero alpha. The lock and the input wait for
        // the second, so the boss cannot be hit for about a second in all.
        self->ActivateProperStage();
        if (!self->fader) return;
        self->fader->FadeIn(FadeTime, [self] {
            if (!self) return;
            self->isHit = false;
            BossInput::Enable();
        });
    });
}

void BossGorvaneController::Reflect(TypeBuilder<BossGorvaneController>& b) {
    using C = BossGorvaneController;
    b.Base<StandardEnemy>();
    b.Field("playHitSoundOnDeath", &C::playHitSoundOnDeath)
        .Field("hitSound", &C::hitSound)
        .Field("fader", &C::fader)
        .Field("overrideKilledAtlas", &C::overrideKilledAtlas)
        .Field("teleportParticle", &C::teleportParticle)
        .Field("hpBar", &C::hpBar)
        .Field("animator", &C::animator)
        .Field("enemyAnimation", &C::enemyAnimation)
        .Field("enemySkin", &C::enemySkin)
        .Field("ik", &C::ik)
        .Field("rb", &C::rb)
        .Field("stages", &C::stages)
        .Field("currStage", &C::currStage)
        .Field("isHit", &C::isHit);
    // Registered under these names, both can be called through reflection.
    b.Method("StartFight", &C::StartFight).Method("NextStage", &C::NextStage);
}
