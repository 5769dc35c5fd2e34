#pragma once
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"
#include "level/hero/PlayerAnimations.h"
#include "level/input/IAimListener.h"

class SkeletonAnimation;
class TrackEntry;

// The arquebus man's skeletal picture. Aim end plays the shoot animation once, then idle again;
// each shootEvent inside that play invokes onShoot (wired to CharacterShotgunShoot.Shoot).
class ArkebuzManAnimations : public PlayerAnimations, public IAimListener {
public:
    std::string shootEvent;
    std::string idleAnimation;
    std::string shootAnimation;
    std::string hitAnimation;
    std::string dieAnimation;
    ContentEvent<> onShoot;
    Ref<SkeletonAnimation> skeletonAnimation;

    void Awake() override;
    void Start() override;

    void PlayIdleAnimation() override;
    void PlayDieAnimation() override;
    void PlayHitAnimation() override;

    void OnAimBegin(Vector3 point) override {}
    void OnAimUpdate(Vector3 point) override {}
    void OnAimEnd(Vector3 point) override;

    static void Reflect(TypeBuilder<ArkebuzManAnimations>& b);

private:
    void OnSkeletonEvent(TrackEntry& entry, const std::string& eventName);

    std::weak_ptr<TrackEntry> shootPlay_;
};
