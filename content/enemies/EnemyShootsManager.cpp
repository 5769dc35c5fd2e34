/*
 * Runs one timer that gives each cycle a preparation and then a shot. Two separate indices walk
 * the same list of shooters, one for preparing and one for firing, and a shooter that returns
 * false at its turn is erased. The timer stands still while there is no target or no shooter.
 * shootsCount counts successful preparations, not shots, and decides which of them aim to miss.
 */
#include "content/enemies/EnemyShootsManager.h"

#include "content/enemies/EnemyBaseShootingBehavior.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"

void EnemyShootsManager::Awake() {
    instance = this;
}

void EnemyShootsManager::RegisterEnemyShootingBehavior(EnemyBaseShootingBehavior* shooter) {
    // Duplicates are not filtered: a shooter registered twice gets two turns per round.
    if (shooter) enemys.emplace_back(shooter);
}

void EnemyShootsManager::SetTargetForEnemys(Transform* target, Collider2D* collider) {
    shootTarget = target;
    targetCollider = collider;
}

bool EnemyShootsManager::CheckIsMissShoot() const {
    // With both settings at 3, counts 0 to 2 miss, 3 hits, 4 and 5 miss, and 6 hits. A frequency
    // of 0 or less makes every later shot a hit and keeps the remainder below from dividing by
    // zero.
    if (shootsCount < firstMissShootsCount) return true;
    if (hitTargetFrequency <= 0) return false;
    return (shootsCount - firstMissShootsCount) % hitTargetFrequency != 0;
}

// The timer sums frame times; a sum that falls a hair short of a mark still reaches it, so the
// turns keep their frames instead of slipping one frame later every cycle.
void EnemyShootsManager::Update() {
    if (enemys.empty() || !shootTarget) return;
    enemyMoveTimer += Time::deltaTime();
    // With the default times a shooter prepares at 1.8 seconds and fires at 3. Firing is checked
    // first because it resets the timer and reopens preparation; if both times are equal, the next
    // preparation follows in the same frame.
    if (enemyMoveTimer + kTimerSlack >= enemyMoveFrequencyTime) {
        ShootNext();
        enemyMoveTimer = 0;
        canPrepareNext = true;
    }
    if (enemyMoveTimer + kTimerSlack >= enemyMoveFrequencyTime - enemyPrepareTime &&
        canPrepareNext) {
        PrepareNext();
        // The timer stays past the preparation mark until the shot, so without this flag a shooter
        // would be prepared on every frame in between.
        canPrepareNext = false;
    }
}

int EnemyShootsManager::Advance(int index) const {
    ++index;
    return index >= static_cast<int>(enemys.size()) ? 0 : index;
}

// A shooter whose object is gone counts as dead, like one whose body died.
void EnemyShootsManager::ShootNext() {
    int count = static_cast<int>(enemys.size());
    if (actualShootEnemyIndex >= 0 && actualShootEnemyIndex < count) {
        EnemyBaseShootingBehavior* shooter = enemys[actualShootEnemyIndex].get();
        if (!shooter || !shooter->Shoot()) enemys.erase(enemys.begin() + actualShootEnemyIndex);
    }
    actualShootEnemyIndex = Advance(actualShootEnemyIndex);
}

void EnemyShootsManager::PrepareNext() {
    int count = static_cast<int>(enemys.size());
    if (actualPrepareEnemyIndex >= 0 && actualPrepareEnemyIndex < count) {
        EnemyBaseShootingBehavior* shooter = enemys[actualPrepareEnemyIndex].get();
        // The miss check reads shootsCount before it grows, so the first preparation sees 0. A
        // shooter that is dropped does not use up a place in the hit and miss pattern.
        if (shooter && shooter->PrepareToShoot(shootTarget.get(), targetCollider.get(),
                                               CheckIsMissShoot(), enemyPrepareTime))
            ++shootsCount;
        else
            enemys.erase(enemys.begin() + actualPrepareEnemyIndex);
    }
    actualPrepareEnemyIndex = Advance(actualPrepareEnemyIndex);
}

void EnemyShootsManager::Reflect(TypeBuilder<EnemyShootsManager>& b) {
    b.Field("enemyMoveFrequencyTime", &EnemyShootsManager::enemyMoveFrequencyTime)
        .Field("enemyPrepareTime", &EnemyShootsManager::enemyPrepareTime)
        .Field("firstMissShootsCount", &EnemyShootsManager::firstMissShootsCount)
        .Field("hitTargetFrequency", &EnemyShootsManager::hitTargetFrequency)
        .Field("shootTarget", &EnemyShootsManager::shootTarget);
}
