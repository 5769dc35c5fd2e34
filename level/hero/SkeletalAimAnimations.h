#pragma once
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "level/hero/PlayerAnimations.h"
#include "level/input/IAimListener.h"

class SkeletonAnimation;
class TrackEntry;

// A hero's skeletal picture whose aim ends in one action (a shot, a throw): aim end plays the
// action's animation once, then idle again, and the action's event inside that play, and only
// that play, calls OnActionEvent. The heroes name the action's fields themselves.
class SkeletalAimAnimations : public PlayerAnimations, public IAimListener {
public:
    std::string idleAnimation;
    std::string hitAnimation;
    std::string dieAnimation;
    Ref<SkeletonAnimation> skeletonAnimation;

    void Awake() override;
    void Start() override;

    void PlayIdleAnimation() override;
    void PlayDieAnimation() override;
    void PlayHitAnimation() override;

    void OnAimBegin(Vector3 point) override {}
    void OnAimUpdate(Vector3 point) override {}
    void OnAimEnd(Vector3 point) override;

protected:
    virtual const std::string& actionAnimation() const = 0;
    virtual const std::string& actionEvent() const = 0;
    virtual void OnActionEvent() = 0;
    // The error logged when the picture has no skeleton.
    virtual std::string MissingSkeletonError() const = 0;

private:
    void OnSkeletonEvent(TrackEntry& entry, const std::string& eventName);

    std::weak_ptr<TrackEntry> actionPlay_;
};
