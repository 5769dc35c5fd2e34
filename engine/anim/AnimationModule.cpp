/*
 * Steps all registered animators, then skeletons, then tweens once per OnAnimate call. The
 * animator and skeleton lists do not own their entries: components add and remove themselves, and
 * a removed entry is only nulled until Compact drops it after the pass. pool_ owns each tween for
 * the module's lifetime, while the raw pointers move between active_ and free_ as tweens start and
 * end.
 */
#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"

AnimationModule& AnimationModule::Install(EngineCore& engine) {
    if (auto* existing = engine.GetModule<AnimationModule>()) return *existing;
    return *engine.AddModule(std::make_unique<AnimationModule>());
}

AnimationModule& AnimationModule::Require() {
    return Install(EngineCore::Get());
}

AnimationModule::AnimationModule() = default;

AnimationModule::~AnimationModule() {
    for (Animator* a : animators_) {
        // Clears the back pointer so that a component disabled after the module is gone skips
        // Unregister.
        if (a) a->module_ = nullptr;
    }
    for (SkeletonAnimation* s : skeletons_) {
        if (s) s->module_ = nullptr;
    }
}

Tween& AnimationModule::NewTween() {
    Tween* t;
    if (free_.empty()) {
        pool_.push_back(std::make_unique<Tween>());
        t = pool_.back().get();
    } else {
        t = free_.back();
        free_.pop_back();
    }
    t->Reset();
    // A recycled tween gets a new id each time it is handed out, so an id is not tied to one Tween
    // object.
    t->id_ = nextTweenId_++;
    active_.push_back(t);
    return *t;
}

void AnimationModule::Register(Animator* animator) {
    // A second entry would advance the animator twice a frame.
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void AnimationModule::Unregister(Animator* animator) {
    for (Animator*& a : animators_) {
        if (a == animator) {
            // Erasing here would shift the slots under OnAnimate's index loop, as a component can
            // leave while it is being advanced.
            a = nullptr;
            animatorsDirty_ = true;
        }
    }
}

void AnimationModule::Register(SkeletonAnimation* skeleton) {
    if (std::find(skeletons_.begin(), skeletons_.end(), skeleton) == skeletons_.end())
        skeletons_.push_back(skeleton);
}

void AnimationModule::Unregister(SkeletonAnimation* skeleton) {
    for (SkeletonAnimation*& s : skeletons_) {
        if (s == skeleton) {
            s = nullptr;
            skeletonsDirty_ = true;
        }
    }
}

template <class T>
void AnimationModule::Compact(std::vector<T*>& list, bool& dirty) {
    if (!dirty) return;
    std::erase(list, nullptr);
    dirty = false;
}

void AnimationModule::OnAnimate() {
    float dt = Time::deltaTime();
    float realDt = Time::unscaledDeltaTime();
    // Entries added during the pass wait for the next frame; removed ones read null.
    for (size_t i = 0, n = animators_.size(); i < n; ++i) {
        if (Animator* a = animators_[i]) a->Advance(dt);
    }
    Compact(animators_, animatorsDirty_);
    for (size_t i = 0, n = skeletons_.size(); i < n; ++i) {
        if (SkeletonAnimation* s = skeletons_[i]) s->Advance(dt);
    }
    Compact(skeletons_, skeletonsDirty_);
    AdvanceTweens(dt, realDt);
}

void AnimationModule::AdvanceTweens(float scaledDt, float realDt) {
    // n is fixed first, so a tween started by a callback gets its first tick next frame.
    for (size_t i = 0, n = active_.size(); i < n; ++i) active_[i]->Tick(scaledDt, realDt);
    // Cancelled or finished tweens go back to the pool, keeping the creation order of the rest.
    size_t kept = 0;
    for (Tween* t : active_) {
        if (t->done_ || !t->Alive()) {
            t->Reset();  // lets go of what the callbacks hold
            t->done_ = true;
            free_.push_back(t);
        } else {
            // Packs in place: A, finished B, C becomes A, C with kept at 2.
            active_[kept++] = t;
        }
    }
    active_.resize(kept);
}
