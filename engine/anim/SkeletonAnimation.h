#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipBindings.h"
#include "engine/core/Core.h"

class AnimationModule;

// A named event inside a skeletal animation.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    static void Reflect(TypeBuilder<SkeletonEvent>& b);
};

// One animation of the stand-in skeleton: how long a pass lasts, its events and, optionally, a
// clip that gives it a look on the object's hierarchy.
struct SkeletonAnimationData {
    std::string name;
    float duration = 1;
    std::vector<SkeletonEvent> events;
    std::shared_ptr<AnimationClip> clip;
    static void Reflect(TypeBuilder<SkeletonAnimationData>& b);
};

// One play of an animation on a track.
class TrackEntry {
public:
    using CompleteHandler = std::function<void(TrackEntry&)>;

    const std::string& animationName() const { return name_; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    float duration() const { return duration_; }
    float trackTime() const { return time_; }       // seconds since the play began, every pass
    bool isComplete() const { return completed_; }  // a play without loop reached its end

    // Called at the end of the play, and of every pass when it loops. With an owner, the
    // handler is dropped once the owner is destroyed.
    void AddCompleteListener(CompleteHandler handler, Object* owner = nullptr);

private:
    friend class SkeletonAnimation;
    std::string name_;
    int track_ = 0;
    bool loop_ = false;
    bool fresh_ = true;
    bool completed_ = false;
    float duration_ = 0;
    float time_ = 0;
    std::vector<SkeletonEvent> events_;
    std::shared_ptr<AnimationClip> clip_;
    struct Listener {
        CompleteHandler handler;
        std::shared_ptr<LifeToken> owner;
    };
    std::vector<Listener> onComplete_;
};

// The stand-in for the skeletal animation runtime: named animations played on tracks, looping
// or once, with completion and named events on the fake clock. Advanced in step 5 with the
// scaled frame time × timeScale; a play's first step adds no time.
class SkeletonAnimation : public Component {
public:
    using EventHandler = std::function<void(TrackEntry& entry, const std::string& eventName)>;

    std::vector<SkeletonAnimationData> animations;
    float timeScale = 1;

    // Replaces the track's play. An unknown name is logged and gives an entry that never plays.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName,
                                             bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    const SkeletonAnimationData* FindAnimation(const std::string& animationName) const;

    // Every named event of every track; returns an id for RemoveEventListener. With an owner, the
    // handler is dropped once the owner is destroyed.
    int AddEventListener(EventHandler handler, Object* owner = nullptr);
    void RemoveEventListener(int id);

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float dt);

    static void Reflect(TypeBuilder<SkeletonAnimation>& b);

private:
    friend class AnimationModule;
    struct Listener {
        int id;
        EventHandler handler;
        std::shared_ptr<LifeToken> owner;
        bool hasOwner;
    };
    void Step(size_t track, float dt);
    bool RaiseEvent(size_t track, const std::shared_ptr<TrackEntry>& entry,
                    const std::string& name);
    void Complete(size_t track, const std::shared_ptr<TrackEntry>& entry);
    void ShowLook(TrackEntry& entry);

    AnimationModule* module_ = nullptr;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    std::map<const AnimationClip*, ClipBindings> looks_;
};
