/*
 * Gives an enemy its death sound, its announcement and its death events. Awake hooks KillEnemy to
 * the body's deadly-collision delegate and settles the sound, and hasDeathSound_ carries that
 * result to KillEnemy. Start announces the enemy to whoever listens.
 */
#include "content/npc/EnemyController.h"

#include "content/npc/NPCEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "foundation/audio/VibrationController.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/ListExtension.h"

namespace {
// An enemy without a body entity counts as Standard, so it still gets a sound from that list.
EnemyType TypeOf(const NPCEntity* entity) {
    return entity ? entity->enemyType : EnemyType::Standard;
}
}  // namespace

void EnemyController::Awake() {
    entity = GetComponent<NPCEntity>();
    if (entity) {
        entity->OnDeadlyCollision.Add(this, &EnemyController::KillEnemy);
    } else {
        Log::Error("EnemyController on '" + name() + "' has no NPCEntity: it cannot die.");
    }

    // A Boss matches neither list and so gets no sound here.
    EnemyType type = TypeOf(entity.get());
    const std::vector<std::shared_ptr<AudioClip>>* list = type == EnemyType::Standard ? &deathSounds
                                                          : type == EnemyType::Big ? &bigDeathSounds
                                                                                   : nullptr;
    // An empty list leaves the body silent, whatever clip its source came with.
    if (!list || list->empty() || !enemyDeathSound) return;
    if (enemyDeathSound->gameObject() == gameObject()) {
        // Playing it would hand the whole enemy to the sound's player, which removes it.
        Log::Error("EnemyController on '" + name() +
                   "': its death sound must sit on an object of its own.");
        return;
    }
    // The clip is drawn once per enemy and replaces the one on the source. A null entry in the
    // list leaves the flag false, and the death is then silent.
    enemyDeathSound->clip = ListExtension::GetRandom(*list);
    hasDeathSound_ = enemyDeathSound->clip != nullptr;
}

void EnemyController::Start() {
    if (GameActions::OnEnemySpawned) GameActions::OnEnemySpawned(this);
}

void EnemyController::KillEnemy(DeathCause deathCause) {
    EnemyType type = TypeOf(entity.get());
    if ((type == EnemyType::Standard || type == EnemyType::Big) && hasDeathSound_ &&
        enemyDeathSound) {
        AudioIndividualPlayer::CreateIndividualPlayer(enemyDeathSound.get());
        // The sound's object has been handed to the player by now, so a further call must not use
        // it again. The haptic and the events below still run on each call.
        hasDeathSound_ = false;
    }
    VibrationController::Haptic(HapticKind::MediumImpact);
    // The first event passes this enemy, the second only the cause. The first is tested before the
    // call because it may have no handler.
    if (GameActions::OnSpecificEnemyDie) GameActions::OnSpecificEnemyDie(this);
    GameActions::OnEnemyDeath.Rise(deathCause);
}

void EnemyController::Reflect(TypeBuilder<EnemyController>& b) {
    b.Field("deathSounds", &EnemyController::deathSounds)
        .Field("bigDeathSounds", &EnemyController::bigDeathSounds)
        .Field("enemyDeathSound", &EnemyController::enemyDeathSound);
    b.Method("KillEnemy", &EnemyController::KillEnemy);
}
