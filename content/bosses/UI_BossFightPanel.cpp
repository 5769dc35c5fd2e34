/*
 * Runs the opening of a boss fight as one timed sequence. Start looks for bosses: with none it
 * switches boss music off and removes the panel, otherwise it stops the music, keeps the first
 * boss found and starts Intro. Intro grows the panel, holds it, shrinks it, then starts the boss
 * music and finally the fight. Because the boss can vanish during the waits, it is looked up again
 * through Boss() after them.
 */
#include "content/bosses/UI_BossFightPanel.h"

#include "content/bosses/IBoss.h"
#include "content/look/CameraShake.h"
#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "foundation/audio/AudioController.h"

namespace {
constexpr float kScaleTime = 1;
constexpr float kShownTime = 1;
// The rock boss's ground shakes while it rises; these settings stay for the whole level.
constexpr float kRockShakeSpeed = 10;
constexpr float kRockShakeRange = 0.1f;
constexpr float kRockShakeTime = 2.8f;
// Seconds between starting the shake and starting the fight; the other bosses start without this
// wait.
constexpr float kRockRiseWait = 1.5f;

AudioController* Audio() {
    return AudioController::instance.get();
}
}  // namespace

IBoss* UI_BossFightPanel::Boss() const {
    // IBoss is not a component type, so the reference holds the component and the interface is
    // recovered by a cast, which gives null for a null pointer.
    return dynamic_cast<IBoss*>(boss.get());
}

void UI_BossFightPanel::Start() {
    std::vector<IBoss*> bosses = Object::FindObjectsOfType<IBoss>();
    if (bosses.empty()) {
        if (auto* audio = Audio()) audio->PlayBossMusic(false);
        Object::Destroy(gameObject());
        return;
    }
    if (auto* audio = Audio()) audio->StopBackgroungMusic();
    boss = dynamic_cast<MonoBehaviour*>(bosses.front());
    StartCoroutine(Intro());
}

Routine UI_BossFightPanel::Intro() {
    Vector3 shownScale = transform()->localScale();
    // The scale set in the scene is read before this line zeroes it, since the grow tween needs it
    // as its target. The z scale stays unchanged throughout.
    transform()->SetLocalScale({0, 0, shownScale.z});
    uint64_t grow = Tween::Scale(gameObject(), shownScale, kScaleTime).SetEase(Ease::OutExpo).id();
    // The tween is polled by its id, captured by value, so the wait holds no pointer to the panel.
    co_await WaitWhile{[grow] { return Tween::IsTweening(grow); }};
    co_await WaitForSeconds{kShownTime};
    uint64_t shrink =
        Tween::Scale(gameObject(), {0, 0, shownScale.z}, kScaleTime).SetEase(Ease::OutExpo).id();
    co_await WaitWhile{[shrink] { return Tween::IsTweening(shrink); }};

    if (auto* audio = Audio()) audio->PlayBossMusic(true);
    IBoss* introduced = Boss();
    if (introduced && introduced->Boss() == BossType::Rock) {
        if (auto* shake = Object::FindObjectOfType<CameraShake>()) {
            shake->shakeSpeed = kRockShakeSpeed;
            shake->shakeRange = kRockShakeRange;
            shake->shakeTime = kRockShakeTime;
            shake->StartShakeStandard();
        }
        co_await WaitForSeconds{kRockRiseWait};
    }
    // The boss may have gone with the level meanwhile.
    if ((introduced = Boss())) introduced->StartFight();
    // Runs even when the boss is gone, so the panel does not linger.
    Object::Destroy(gameObject());
}

void UI_BossFightPanel::Reflect(TypeBuilder<UI_BossFightPanel>& b) {
    b.Field("boss", &UI_BossFightPanel::boss);
}
