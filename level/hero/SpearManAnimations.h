#pragma once
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"
#include "level/hero/PlayerAnimations.h"
#include "level/input/IAimListener.h"

class SkeletonAnimation;
class TrackEntry;

// The spear man's skeletal picture. Aim end plays the throw once, then idle again; each
// throwSpearEvent inside that play invokes onSpearRelease (wired to SpearThrower.StartThrowSpear).
class SpearManAnimations : public PlayerAnimations, public IAimListener {
public:
    std::string throwSpearEvent;
    std::string idleAnimation;
    std::string throwAnimation;
    std::string hitAnimation;
    std::string dieAnimation;
    ContentEvent<> onSpearRelease;
    Ref<SkeletonAnimation> skeletonAnimation;

    void Awake() override;
    void Start() override;

    void PlayIdleAnimation() override;
    void PlayDieAnimation() override;
    void PlayHitAnimation() override;

    void OnAimBegin(Vector3 point) override {}
    void OnAimUpdate(Vector3 point) override {}
    void OnAimEnd(Vector3 point) override;

    static void Reflect(TypeBuilder<SpearManAnimations>& b);

private:
    void OnSkeletonEvent(TrackEntry& entry, const std::string& eventName);

    std::weak_ptr<TrackEntry> throwPlay_;
};
