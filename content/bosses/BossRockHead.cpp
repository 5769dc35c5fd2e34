/*
 * Aims the zone and the neck at the hero, bites at the spot where he stood and pulls back once
 * beaten. ShowDangerZone stores that spot and starts the scaler, whose callback runs ZoneReady.
 * The hero leaving the zone sets readyPunch; StartPunch then moves the head and stretches the neck
 * together while the Bite coroutine works the mouth. Beaten takes the head back to startPos, and
 * Retreated sets defeated. ShowDangerZone must run before StartPunch, because it alone sets
 * hitPos.
 */
#include "content/bosses/BossRockHead.h"

#include <cmath>

#include "content/bosses/BossRockCollDetector.h"
#include "content/bosses/HeadDangerZoneScaler.h"
#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kBackFadeTime = 1;
constexpr float kIconFadeTime = 0.2f;
constexpr float kBiteTime = 0.1f;
constexpr float kShakeTime = 1;
constexpr float kRetreatTime = 0.5f;
constexpr float kShrunkNeck = 0.1f;
const Vector3 kShake{5, 5, 5};

// Switches only the renderer; the object itself stays active.
void ShowPicture(const Ref<GameObject>& go, bool show) {
    if (!go) return;
    if (auto* picture = go->GetComponent<SpriteRenderer>()) picture->SetEnabled(show);
}

void PointXAxis(const Ref<GameObject>& go, Vector2 along) {
    if (!go) return;
    go->transform()->SetEulerAngles({0, 0, std::atan2(along.y, along.x) * Mathf::Rad2Deg});
}
}  // namespace

void BossRockHead::OnEnable() {
    if (collDetectorHead) collDetectorHead->OnPlayerHit.Add(this, &BossRockHead::GetHit);
    // A touch on the neck counts as one on the head. Both lead to GetHit, and the one
    // gotHitByPlayer flag lets only the first of them count.
    if (collDetectorNeck) collDetectorNeck->OnPlayerHit.Add(this, &BossRockHead::GetHit);
    if (collDetectorZone) collDetectorZone->OnPlayerLeft.Add(this, &BossRockHead::PlayerLeft);
}

void BossRockHead::OnDisable() {
    if (collDetectorHead) collDetectorHead->OnPlayerHit.Remove(this, &BossRockHead::GetHit);
    if (collDetectorNeck) collDetectorNeck->OnPlayerHit.Remove(this, &BossRockHead::GetHit);
    if (collDetectorZone) collDetectorZone->OnPlayerLeft.Remove(this, &BossRockHead::PlayerLeft);
}

void BossRockHead::Start() {
    if (dangerZone) dangerZone->SetActive(false);
}

void BossRockHead::ShowDangerZone(bool show) {
    Vector3 hero = BossRockController::HeroPosition();
    Vector3 from = head ? head->transform()->position() : transform()->position();
    // Runs from the hero to the head, so the x axes of the zone and the neck point away from him.
    // With the head at (2, 6) and the hero at (2, 1) it is (0, 5), which PointXAxis turns into 90
    // degrees.
    Vector2 along{from.x - hero.x, from.y - hero.y};
    PointXAxis(dangerZone, along);
    PointXAxis(neckContainer, along);
    if (dangerZone) dangerZone->SetActive(show);
    if (!show) return;
    // Fixed now, so the bite goes to where the hero stands at the warning and not to where he
    // flees.
    hitPos = hero;
    // The pictures stay hidden while the zone grows; ZoneReady shows them.
    ShowPicture(dangerZoneBack, false);
    ShowPicture(dangerZoneIcon, false);
    if (!dangerScaler) {
        Log::Error("BossRockHead on '" + name() +
                   "' has no zone scaler: its zone is ready at once.");
        // With no scaler there is no callback, and the boss would wait on DangerZoneReady forever.
        ZoneReady();
        return;
    }
    Ref<BossRockHead> self(this);
    dangerScaler->StartScaleToPlayer([self] {
        if (self) self->ZoneReady();
    });
}

void BossRockHead::ZoneReady() {
    dangerRdy = true;
    ShowPicture(dangerZoneBack, true);
    ShowPicture(dangerZoneIcon, true);
    if (dangerZoneIcon && dangerZone)
        dangerZoneIcon->transform()->SetParent(dangerZone->transform());
    if (dangerZoneBack) Tween::Alpha(dangerZoneBack.get(), 1, kBackFadeTime).SetFrom(0);
    if (dangerZoneIcon)
        Tween::Alpha(dangerZoneIcon.get(), 1, kIconFadeTime)
            .SetFrom(0)
            .SetLoops(-1, LoopType::PingPong);
}

// The bite waits for this: the boss polls readyPunch before it calls StartPunch.
void BossRockHead::PlayerLeft() {
    readyPunch = true;
}

void BossRockHead::StartPunch() {
    // Has to be false before Bite starts, as its loop runs only while this is false.
    finishedPunch = false;
    BossRockController::SolidWarning(dangerZoneIcon);
    StartCoroutine(Bite());
    if (!head || !hitPosition) {
        Log::Error("BossRockHead on '" + name() + "' misses its head or reach point.");
        // Ends both the boss's wait and the loop in Bite.
        finishedPunch = true;
        return;
    }
    // Saved before the head moves, since Beaten brings it back here.
    startPos = head->transform()->position();
    float d1 = Vector3::Distance(startPos, hitPos);
    float d2 = Vector3::Distance(startPos, hitPosition->position());
    // The neck's length follows the distance to the hero, measured against the distance to
    // hitPosition. With d1 = 4 and d2 = 8 its y scale becomes 4 / 8 * 1.25 = 0.625. The test on d2
    // keeps out a division by zero.
    if (neckVisuals && d2 > 0)
        Tween::Scale(neckVisuals.get(), {1, d1 / d2 * NeckReach, 1}, StrikeTime)
            .SetEase(Ease::Linear);
    Ref<BossRockHead> self(this);
    Tween::Move(head.get(), hitPos, StrikeTime).SetEase(Ease::Linear).SetOnComplete([self] {
        if (!self) return;
        self->finishedPunch = true;
        if (self->head) Tween::ShakeRotation(self->head.get(), kShake, kShakeTime);
    });
}

// finishedPunch is read once per open and close, about every 0.2 seconds, so the biting can run on
// for a moment after the head arrives. The last line leaves the mouth closed.
Routine BossRockHead::Bite() {
    while (!finishedPunch) {
        ChangeFace(FaceType::OpenMouth);
        co_await WaitForSeconds{kBiteTime};
        ChangeFace(FaceType::CloseMouth);
        co_await WaitForSeconds{kBiteTime};
    }
    ChangeFace(FaceType::CloseMouth);
}

void BossRockHead::BecomeVulnerable() {
    BossRockController::BlinkZone(dangerZoneBack);
}

void BossRockHead::GetHit() {
    if (BossRockController::BeatenByTouch(gotHitByPlayer, finishedPunch)) Beaten();
}

void BossRockHead::Beaten() {
    ChangeFace(FaceType::Hurt);
    BossRockController::FadeZoneOut(dangerZoneBack, dangerZoneIcon);
    if (!head) {
        Retreated();
        return;
    }
    // The shake, the shrinking neck and the way back run at the same time. Only the head's move
    // leads to Retreated, so defeated is set after 0.5, while the shake of length 1 is still
    // running.
    Tween::ShakeRotation(head.get(), kShake, kShakeTime);
    if (neckVisuals)
        Tween::Scale(neckVisuals.get(), {1, kShrunkNeck, 1}, kRetreatTime).SetEase(Ease::Linear);
    Ref<BossRockHead> self(this);
    Tween::Move(head.get(), startPos, kRetreatTime).SetEase(Ease::Linear).SetOnComplete([self] {
        if (self) self->Retreated();
    });
}

void BossRockHead::Retreated() {
    // The back's or icon's tweens may still be running, so they are cancelled before the pictures
    // are hidden and the zone is destroyed.
    for (const Ref<GameObject>& go : {dangerZone, dangerZoneBack, dangerZoneIcon})
        if (go) Tween::CancelAll(go.get());
    ShowPicture(dangerZoneBack, false);
    ShowPicture(dangerZoneIcon, false);
    if (dangerZone) Object::Destroy(dangerZone.get());
    defeated = true;
}

void BossRockHead::ChangeFace(FaceType type) {
    if (!faceSpriteRenderer) return;
    switch (type) {
        case FaceType::Idle:
            faceSpriteRenderer->SetSprite(idleFace);
            break;
        case FaceType::Hurt:
            faceSpriteRenderer->SetSprite(hurtFace);
            break;
        case FaceType::OpenMouth:
            faceSpriteRenderer->SetSprite(biteOpenedFace);
            break;
        case FaceType::CloseMouth:
            faceSpriteRenderer->SetSprite(biteClosedFace);
            break;
    }
}

// hitPos, startPos and the flags aren't registered; the attack itself fills them.
void BossRockHead::Reflect(TypeBuilder<BossRockHead>& b) {
    using C = BossRockHead;
    b.Field("attackingPart", &C::attackingPart)
        .Field("dangerZone", &C::dangerZone)
        .Field("dangerZoneBack", &C::dangerZoneBack)
        .Field("dangerZoneIcon", &C::dangerZoneIcon)
        .Field("dangerScaler", &C::dangerScaler)
        .Field("head", &C::head)
        .Field("neckContainer", &C::neckContainer)
        .Field("neckVisuals", &C::neckVisuals)
        .Field("faceSpriteRenderer", &C::faceSpriteRenderer)
        .Field("idleFace", &C::idleFace)
        .Field("hurtFace", &C::hurtFace)
        .Field("biteClosedFace", &C::biteClosedFace)
        .Field("biteOpenedFace", &C::biteOpenedFace)
        .Field("collDetectorHead", &C::collDetectorHead)
        .Field("collDetectorNeck", &C::collDetectorNeck)
        .Field("collDetectorZone", &C::collDetectorZone)
        .Field("hitPosition", &C::hitPosition);
    b.Method("GetHit", &C::GetHit).Method("PlayerLeft", &C::PlayerLeft);
}
