/*
 * Gives the boss a head that it commands and polls in the same way as a fist. Its zone takes time
 * to get ready, so dangerRdy is a real state here, and the neck is a second place where it can be
 * touched. Two positions carry over between calls: hitPos from ShowDangerZone to StartPunch, and
 * startPos from StartPunch to Beaten.
 */
#pragma once
#include <memory>

#include "content/bosses/IBossAttackingPart.h"
#include "engine/core/Core.h"

class BossRockCollDetector;
class HeadDangerZoneScaler;
class Sprite;
class SpriteRenderer;

// The rock boss's head on its long neck: bites at where the hero stood, then waits to be hit.
class BossRockHead : public MonoBehaviour, public IBossAttackingPart {
public:
    enum class FaceType : int { Idle = 0, Hurt = 1, OpenMouth = 2, CloseMouth = 3 };

    static constexpr float StrikeTime = 0.5f;
    // The neck's y scale when the head goes exactly as far as hitPosition; other distances scale
    // in proportion.
    static constexpr float NeckReach = 1.25f;

    BossRockController::AttackingPart attackingPart = BossRockController::AttackingPart::Head;
    Ref<GameObject> dangerZone;
    Ref<GameObject> dangerZoneBack;
    Ref<GameObject> dangerZoneIcon;
    Ref<HeadDangerZoneScaler> dangerScaler;
    Ref<GameObject> head;
    Ref<GameObject> neckContainer;
    Ref<GameObject> neckVisuals;
    Ref<SpriteRenderer> faceSpriteRenderer;
    std::shared_ptr<Sprite> idleFace;
    std::shared_ptr<Sprite> hurtFace;
    std::shared_ptr<Sprite> biteClosedFace;
    std::shared_ptr<Sprite> biteOpenedFace;
    Ref<BossRockCollDetector> collDetectorHead;
    Ref<BossRockCollDetector> collDetectorNeck;
    Ref<BossRockCollDetector> collDetectorZone;
    // Not the target of the bite, which is hitPos. It gives the distance that the neck's stretch
    // is measured against, and without it the head doesn't move.
    Ref<Transform> hitPosition;

    Vector3 hitPos;
    Vector3 startPos;
    bool dangerRdy = false;
    bool finishedPunch = false;
    bool readyPunch = false;
    bool gotHitByPlayer = false;
    bool defeated = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    BossRockController::AttackingPart AttackingPart() const override { return attackingPart; }
    bool DangerZoneReady() const override { return dangerRdy; }
    bool PunchReady() const override { return readyPunch; }
    bool FinishedPunch() const override { return finishedPunch; }
    bool HitByPlayer() const override { return gotHitByPlayer; }
    bool Defeated() const override { return defeated; }
    void ShowDangerZone(bool show) override;
    void StartPunch() override;
    void BecomeVulnerable() override;

    // The fists call this too, to show Hurt and Idle on the boss's one face.
    void ChangeFace(FaceType type);
    void GetHit();
    void PlayerLeft();

    static void Reflect(TypeBuilder<BossRockHead>& b);

private:
    void ZoneReady();
    Routine Bite();
    void Beaten();
    void Retreated();
};
