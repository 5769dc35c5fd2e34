/*
 * Takes a fist through one attack, with each step commanded by the boss's coroutine and reported
 * back through flags. ShowDangerZone lines the fist up with the hero, his leaving the zone sets
 * readyPunch, and StartPunch moves the fist and sets finishedPunch on arrival. A touch after that
 * runs Beaten, a chain of tweens that ends in Retreated, where defeated is set. Apart from
 * finishedPunch the flags are never reset, so a fist serves for one attack.
 */
#include "content/bosses/BossRockHand.h"

#include "content/bosses/BossRockCollDetector.h"
#include "content/bosses/BossRockHead.h"
#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace {
constexpr float kZoneFadeTime = 0.2f;
constexpr float kRecoilTime = 0.05f;
constexpr float kShakeTime = 1;
constexpr float kReturnTime = 1;
const Vector3 kShake{5, 5, 5};

void Show(const Ref<GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
}  // namespace

// Adding here and removing in OnDisable keeps the handlers paired, so enabling the fist again
// doesn't subscribe it twice.
void BossRockHand::OnEnable() {
    if (collDetectorHand) collDetectorHand->OnPlayerHit.Add(this, &BossRockHand::GetHit);
    if (collDetectorZone) collDetectorZone->OnPlayerLeft.Add(this, &BossRockHand::PlayerLeft);
}

void BossRockHand::OnDisable() {
    if (collDetectorHand) collDetectorHand->OnPlayerHit.Remove(this, &BossRockHand::GetHit);
    if (collDetectorZone) collDetectorZone->OnPlayerLeft.Remove(this, &BossRockHand::PlayerLeft);
}

void BossRockHand::Start() {
    Show(dangerZone, false);
}

void BossRockHand::ShowDangerZone(bool show) {
    Vector3 at = transform()->position();
    // Only the height changes: with the hero at y = 3 and ZoneBelowHero 1 the object goes to y =
    // 2. This happens when hiding the zone too.
    at.y = BossRockController::HeroPosition().y - ZoneBelowHero;
    transform()->SetPosition(at);
    Show(dangerZone, show);
    if (!show) return;
    // A hero at rest sleeps: the zone must be awake to notice him inside it.
    if (auto* body = dangerZone ? dangerZone->GetComponent<Rigidbody2D>() : nullptr) body->WakeUp();
    if (dangerZoneBack) Tween::Alpha(dangerZoneBack.get(), 1, kZoneFadeTime).SetFrom(0);
    // The back fades in once, while the icon blinks until SolidWarning cancels it.
    if (dangerZoneIcon)
        Tween::Alpha(dangerZoneIcon.get(), 1, kZoneFadeTime)
            .SetFrom(0)
            .SetLoops(-1, LoopType::PingPong);
}

// Nothing else sets readyPunch, so a hero who stays inside the zone holds the strike back.
void BossRockHand::PlayerLeft() {
    readyPunch = true;
}

void BossRockHand::StartPunch() {
    // Has to be false before the fist moves: until it turns true a touch catches the hero instead
    // of beating the fist.
    finishedPunch = false;
    BossRockController::SolidWarning(dangerZoneIcon);
    if (!hand || !hitPosition) {
        Log::Error("BossRockHand on '" + name() + "' misses its fist or strike point.");
        // Reported as finished so that the boss's wait on FinishedPunch ends.
        finishedPunch = true;
        return;
    }
    Ref<BossRockHand> self(this);
    Tween::Move(hand.get(), hitPosition->position(), StrikeTime)
        .SetEase(Ease::Linear)
        .SetOnComplete([self] {
            if (!self) return;
            if (self->hitParticle) self->hitParticle->Play();
            self->finishedPunch = true;
        });
}

void BossRockHand::BecomeVulnerable() {
    BossRockController::BlinkZone(dangerZoneBack);
}

void BossRockHand::GetHit() {
    if (BossRockController::BeatenByTouch(gotHitByPlayer, finishedPunch)) Beaten();
}

void BossRockHand::Beaten() {
    if (bossHead) bossHead->ChangeFace(BossRockHead::FaceType::Hurt);
    Show(unharmedHand, false);
    Show(harmedHand, true);
    BossRockController::FadeZoneOut(dangerZoneBack, dangerZoneIcon);
    // With no points to move between, the defeat is reported at once, or the boss would keep
    // waiting for it.
    if (!hand || !hurtPosition || !startPosition) {
        Retreated();
        return;
    }
    Ref<BossRockHand> self(this);
    // The tweens run one after another: recoil 0.05, shake 1, return 1, so defeated is set about
    // 2.05 after the touch. Each callback checks its Refs again, since the fist or its points may
    // have gone during the tween before it.
    Tween::Move(hand.get(), hurtPosition->position(), kRecoilTime).SetOnComplete([self] {
        if (!self || !self->hand) return;
        Tween::ShakeRotation(self->hand.get(), kShake, kShakeTime).SetOnComplete([self] {
            if (!self || !self->hand || !self->startPosition) return;
            Tween::Move(self->hand.get(), self->startPosition->position(), kReturnTime)
                .SetOnComplete([self] {
                    if (self) self->Retreated();
                });
        });
    });
}

void BossRockHand::Retreated() {
    if (bossHead) bossHead->ChangeFace(BossRockHead::FaceType::Idle);
    Show(dangerZoneBack, false);
    Show(dangerZoneIcon, false);
    if (dangerZone) Object::Destroy(dangerZone.get());
    // This ends the boss's last wait on the fist and lets it go on to the next stage and part.
    defeated = true;
}

// The state flags aren't registered; they start false and belong to the running attack.
void BossRockHand::Reflect(TypeBuilder<BossRockHand>& b) {
    using C = BossRockHand;
    b.Field("attackingPart", &C::attackingPart)
        .Field("bossHead", &C::bossHead)
        .Field("dangerZone", &C::dangerZone)
        .Field("dangerZoneBack", &C::dangerZoneBack)
        .Field("dangerZoneIcon", &C::dangerZoneIcon)
        .Field("hand", &C::hand)
        .Field("startPosition", &C::startPosition)
        .Field("hurtPosition", &C::hurtPosition)
        .Field("hitPosition", &C::hitPosition)
        .Field("collDetectorHand", &C::collDetectorHand)
        .Field("collDetectorZone", &C::collDetectorZone)
        .Field("unharmedHand", &C::unharmedHand)
        .Field("harmedHand", &C::harmedHand)
        .Field("hitParticle", &C::hitParticle);
    b.Method("GetHit", &C::GetHit).Method("PlayerLeft", &C::PlayerLeft);
}
