#include "level/hero/ArkebuzManAnimations.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/Reflect.h"

void ArkebuzManAnimations::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<SkeletonAnimation>(true);
    if (!skeletonAnimation) {
        Log::Error("ArkebuzManAnimations on '" + gameObject()->name() +
                   "' has no skeletal animation.");
        return;
    }
    skeletonAnimation->AddEventListener(
        [this](TrackEntry& entry, const std::string& name) { OnSkeletonEvent(entry, name); }, this);
}

void ArkebuzManAnimations::Start() {
    PlayIdleAnimation();
}

void ArkebuzManAnimations::OnSkeletonEvent(TrackEntry& entry, const std::string& eventName) {
    std::shared_ptr<TrackEntry> shooting = shootPlay_.lock();
    if (shooting.get() == &entry && eventName == shootEvent) onShoot.Invoke();
}

void ArkebuzManAnimations::OnAimEnd(Vector3) {
    if (!skeletonAnimation) return;
    std::shared_ptr<TrackEntry> play = skeletonAnimation->SetAnimation(0, shootAnimation, false);
    shootPlay_ = play;
    play->AddCompleteListener([this](TrackEntry&) { PlayIdleAnimation(); }, this);
}

void ArkebuzManAnimations::PlayIdleAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, idleAnimation, true);
}

void ArkebuzManAnimations::PlayDieAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, dieAnimation, false);
}

void ArkebuzManAnimations::PlayHitAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, hitAnimation, false);
}

void ArkebuzManAnimations::Reflect(TypeBuilder<ArkebuzManAnimations>& b) {
    b.Base<PlayerAnimations>()
        .Field("shootEvent", &ArkebuzManAnimations::shootEvent)
        .Field("idleAnimation", &ArkebuzManAnimations::idleAnimation)
        .Field("shootAnimation", &ArkebuzManAnimations::shootAnimation)
        .Field("hitAnimation", &ArkebuzManAnimations::hitAnimation)
        .Field("dieAnimation", &ArkebuzManAnimations::dieAnimation)
        .Field("onShoot", &ArkebuzManAnimations::onShoot)
        .Field("skeletonAnimation", &ArkebuzManAnimations::skeletonAnimation)
        .Method("PlayIdleAnimation", &ArkebuzManAnimations::PlayIdleAnimation)
        .Method("PlayDieAnimation", &ArkebuzManAnimations::PlayDieAnimation)
        .Method("PlayHitAnimation", &ArkebuzManAnimations::PlayHitAnimation);
}
