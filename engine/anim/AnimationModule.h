#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineCore.h"

class Tween;
class Animator;
class SkeletonAnimation;

// Step 5 of the frame: advances animators, then skeletal animations, then tweens, so that a
// tween wins over an animation that writes the same property.
class AnimationModule : public EngineModule {
public:
    // Adds the module to the engine once; later calls return the same module.
    static AnimationModule& Install(EngineCore& engine);
    // The running engine's module, installed on first use.
    static AnimationModule& Require();

    AnimationModule();
    ~AnimationModule() override;

    void OnAnimate() override;

    // Live tweens in creation order (finished ones are removed after each frame).
    const std::vector<Tween*>& tweens() const { return active_; }
    Tween& NewTween();

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Register(SkeletonAnimation* skeleton);
    void Unregister(SkeletonAnimation* skeleton);

private:
    void AdvanceTweens(float scaledDt, float realDt);
    template <class T>
    static void Compact(std::vector<T*>& list, bool& dirty);

    std::vector<std::unique_ptr<Tween>> pool_;
    std::vector<Tween*> free_;
    std::vector<Tween*> active_;
    uint64_t nextTweenId_ = 1;

    std::vector<Animator*> animators_;
    std::vector<SkeletonAnimation*> skeletons_;
    bool animatorsDirty_ = false;
    bool skeletonsDirty_ = false;
};
