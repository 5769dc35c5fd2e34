/*
 * Plays a hero's animations on track 0 and passes the action's event on to the derived class.
 * Awake subscribes to the skeleton's events and Start shows idle. The aim's end starts the action
 * and remembers that play in actionPlay_, against which each event is checked.
 */
#include "level/hero/SkeletalAimAnimations.h"

#include "engine/anim/SkeletonAnimation.h"

void SkeletalAimAnimations::Awake() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<SkeletonAnimation>(true);
    if (!skeletonAnimation) {
        Log::Error(MissingSkeletonError());
        return;
    }
    skeletonAnimation->AddEventListener(
        [this](TrackEntry& entry, const std::string& name) { OnSkeletonEvent(entry, name); }, this);
}

void SkeletalAimAnimations::Start() {
    PlayIdleAnimation();
}

void SkeletalAimAnimations::OnSkeletonEvent(TrackEntry& entry, const std::string& eventName) {
    // An expired play locks to null and so matches no entry, which also covers events before the
    // first action.
    std::shared_ptr<TrackEntry> acting = actionPlay_.lock();
    if (acting.get() == &entry && eventName == actionEvent()) OnActionEvent();
}

void SkeletalAimAnimations::OnAimEnd(Vector3) {
    if (!skeletonAnimation) return;
    std::shared_ptr<TrackEntry> play = skeletonAnimation->SetAnimation(0, actionAnimation(), false);
    actionPlay_ = play;
    play->AddCompleteListener([this](TrackEntry&) { PlayIdleAnimation(); }, this);
}

void SkeletalAimAnimations::PlayIdleAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, idleAnimation, true);
}

void SkeletalAimAnimations::PlayDieAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, dieAnimation, false);
}

// Unlike the action, the hit and die plays get no complete listener, so neither goes back to idle
// from here.
void SkeletalAimAnimations::PlayHitAnimation() {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, hitAnimation, false);
}
