/*
 * Gives the boss a fist that it can command and poll. The commands and the detectors' events
 * change four flags, and the const getters hand these to the boss's coroutine. In an attack that
 * the hero wins they turn true in the order readyPunch, finishedPunch, gotHitByPlayer, defeated.
 */
#pragma once
#include "content/bosses/IBossAttackingPart.h"
#include "engine/core/Core.h"

class BossRockCollDetector;
class BossRockHead;
class ParticleSystem;

// A fist of the rock boss: strikes along a zone at the hero's height, then waits to be hit.
class BossRockHand : public MonoBehaviour, public IBossAttackingPart {
public:
    static constexpr float ZoneBelowHero = 1;
    static constexpr float StrikeTime = 0.25f;

    // The boss sorts its parts by this value, so the left fist needs LeftHand set in place of the
    // default.
    BossRockController::AttackingPart attackingPart = BossRockController::AttackingPart::RightHand;
    // May be unset; the fist then takes its hit without changing the boss's face.
    Ref<BossRockHead> bossHead;
    Ref<GameObject> dangerZone;
    Ref<GameObject> dangerZoneBack;
    Ref<GameObject> dangerZoneIcon;
    Ref<GameObject> hand;
    Ref<Transform> startPosition;
    Ref<Transform> hurtPosition;
    Ref<Transform> hitPosition;
    Ref<BossRockCollDetector> collDetectorHand;
    Ref<BossRockCollDetector> collDetectorZone;
    Ref<GameObject> unharmedHand;
    Ref<GameObject> harmedHand;
    Ref<ParticleSystem> hitParticle;

    bool readyPunch = false;
    // Decides what a touch means: false catches the hero, true beats the fist.
    bool finishedPunch = false;
    bool gotHitByPlayer = false;
    bool defeated = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    BossRockController::AttackingPart AttackingPart() const override { return attackingPart; }
    // The fist's zone doesn't grow, so the boss has nothing to wait for.
    bool DangerZoneReady() const override { return true; }
    bool PunchReady() const override { return readyPunch; }
    bool FinishedPunch() const override { return finishedPunch; }
    bool HitByPlayer() const override { return gotHitByPlayer; }
    bool Defeated() const override { return defeated; }
    void ShowDangerZone(bool show) override;
    void StartPunch() override;
    void BecomeVulnerable() override;

    void GetHit();
    void PlayerLeft();

    static void Reflect(TypeBuilder<BossRockHand>& b);

private:
    void Beaten();
    void Retreated();
};
