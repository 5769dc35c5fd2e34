#include "level/hero/SpearManAnimations.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/Reflect.h"

void SpearManAnimations::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<SkeletonAnimation>(true);
    if (!skeletonAnimation) {
        Log::Error("SpearManAnimations on '" + gameObject()->name() +
                   "' has no skeletal animation; the spear man cannot throw.");
        return;
    }
    skeletonAnimation->AddEventListener(
        [this](TrackEntry& entry, const std::string& name) { OnSkeletonEvent(entry, name); }, this);
}

void SpearManAnimations::Start() {
    PlayIdleAnimation();
}

// Only the throw started by the last aim releases spears; the thrower itself lets one go per
// aim, however many release events the animation has.
void SpearManAnimations::OnSkeletonEvent(TrackEntry& entry, const std::string& eventName) {
    std::shared_ptr<TrackEntry> throwing = throwPlay_.lock();
    if (throwing.get() == &entry && eventName == throwSpearEvent) onSpearRelease.Invoke();
}

void SpearManAnimations::OnAimEnd(Vector3) {
    if (!skeletonAnimation) return;
    std::shared_ptr<TrackEntry> play = skeletonAnimation->SetAnimation(0, throwAnimation, false);
    throwPlay_ = play;
    play->AddCompleteListener([this](TrackEntry&) { PlayIdleAnimation(); }, this);
}

void SpearManAnimations::PlayIdleAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, idleAnimation, true);
}

void SpearManAnimations::PlayDieAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, dieAnimation, false);
}

void SpearManAnimations::PlayHitAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, hitAnimation, false);
}

void SpearManAnimations::Reflect(TypeBuilder<SpearManAnimations>& b) {
    b.Base<PlayerAnimations>()
        .Field("throwSpearEvent", &SpearManAnimations::throwSpearEvent)
        .Field("idleAnimation", &SpearManAnimations::idleAnimation)
        .Field("throwAnimation", &SpearManAnimations::throwAnimation)
        .Field("hitAnimation", &SpearManAnimations::hitAnimation)
        .Field("dieAnimation", &SpearManAnimations::dieAnimation)
        .Field("onSpearRelease", &SpearManAnimations::onSpearRelease)
        .Field("skeletonAnimation", &SpearManAnimations::skeletonAnimation)
        .Method("PlayIdleAnimation", &SpearManAnimations::PlayIdleAnimation)
        .Method("PlayDieAnimation", &SpearManAnimations::PlayDieAnimation)
        .Method("PlayHitAnimation", &SpearManAnimations::PlayHitAnimation);
}
