/*
 * Plays named animations on numbered tracks and reports their events and completions to listeners.
 * SetAnimation copies the data into an entry shared with the caller; Advance steps each track,
 * which moves the entry's time, raises the events passed, completes the play or pass and then
 * poses the object through the entry's clip. Handlers run in the middle of a step and may replace
 * or clear the play, so the code compares the track with its own entry after calling them.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationModule.h"
#include "engine/data/Reflect.h"

void SkeletonEvent::Reflect(TypeBuilder<SkeletonEvent>& b) {
    b.Field("name", &SkeletonEvent::name).Field("time", &SkeletonEvent::time);
}

void SkeletonAnimationData::Reflect(TypeBuilder<SkeletonAnimationData>& b) {
    b.Field("name", &SkeletonAnimationData::name)
        .Field("duration", &SkeletonAnimationData::duration)
        .Field("events", &SkeletonAnimationData::events)
        .Field("clip", &SkeletonAnimationData::clip);
}

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& b) {
    b.Field("animations", &SkeletonAnimation::animations)
        .Field("timeScale", &SkeletonAnimation::timeScale);
}

// The owner's life token is kept, not its pointer, so it can still be tested after the owner is
// gone.
void TrackEntry::AddCompleteListener(CompleteHandler handler, Object* owner) {
    onComplete_.push_back({std::move(handler), owner ? owner->lifeToken() : nullptr});
}

void SkeletonAnimation::OnEnable() {
    module_ = &AnimationModule::Require();
    module_->Register(this);
}

void SkeletonAnimation::OnDisable() {
    if (module_) module_->Unregister(this);
    module_ = nullptr;
}

const SkeletonAnimationData* SkeletonAnimation::FindAnimation(
    const std::string& animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

// The result is never null. On an error the entry is not put on a track, so the play already there
// goes on.
std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int trackIndex,
                                                            const std::string& animationName,
                                                            bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = animationName;
    entry->track_ = trackIndex;
    entry->loop_ = loop;
    const SkeletonAnimationData* data = FindAnimation(animationName);
    if (!data || trackIndex < 0) {
        Log::Error("SkeletonAnimation on '" + gameObject()->name() + "': " +
                   (data ? "bad track " + std::to_string(trackIndex)
                         : "animation '" + animationName + "' not found") +
                   ".");
        return entry;
    }
    entry->duration_ = std::max(0.0f, data->duration);
    entry->events_ = data->events;
    // Step raises events in list order, so they must be sorted by time; the stable sort keeps the
    // authored order of events at equal times.
    std::stable_sort(
        entry->events_.begin(), entry->events_.end(),
        [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    entry->clip_ = data->clip;
    if (tracks_.size() <= static_cast<size_t>(trackIndex)) tracks_.resize(trackIndex + 1);
    tracks_[trackIndex] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[trackIndex];
}

void SkeletonAnimation::ClearTrack(int trackIndex) {
    if (trackIndex >= 0 && static_cast<size_t>(trackIndex) < tracks_.size())
        tracks_[trackIndex] = nullptr;
}

// hasOwner tells a listener without an owner from one whose owner has died. Ids count up and are
// not reused after removal.
int SkeletonAnimation::AddEventListener(EventHandler handler, Object* owner) {
    listeners_.push_back({nextListener_, std::move(handler), owner ? owner->lifeToken() : nullptr,
                          owner != nullptr});
    return nextListener_++;
}

void SkeletonAnimation::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// False tells Step that the track no longer holds this entry and the step must end.
bool SkeletonAnimation::RaiseEvent(size_t track, const std::shared_ptr<TrackEntry>& entry,
                                   const std::string& name) {
    std::erase_if(listeners_, [](const Listener& l) { return l.hasOwner && !l.owner->alive; });
    auto listeners = listeners_;  // a handler may add or remove listeners
    for (const Listener& l : listeners) {
        // An earlier handler in this round may have destroyed the owner. A listener that was
        // merely removed is still called from the copy.
        if (l.hasOwner && !l.owner->alive) continue;
        EngineCore::Guard(this, "skeleton event", [&] { l.handler(*entry, name); });
        // A handler that replaced this play ends its events.
        if (tracks_.size() <= track || tracks_[track] != entry) return false;
    }
    return true;
}

void SkeletonAnimation::Complete(size_t track, const std::shared_ptr<TrackEntry>& entry) {
    auto listeners = entry->onComplete_;
    for (const auto& l : listeners) {
        if (l.owner && !l.owner->alive) continue;
        EngineCore::Guard(this, "skeleton completion", [&] { l.handler(*entry); });
    }
    std::erase_if(entry->onComplete_, [](const auto& l) { return l.owner && !l.owner->alive; });
}

// Bindings are kept per clip, so each clip is resolved once. They share ownership of the clip, so
// the address used as key cannot pass to another clip.
void SkeletonAnimation::ShowLook(TrackEntry& entry) {
    if (!entry.clip_) return;
    ClipBindings& look = looks_[entry.clip_.get()];
    if (!look.bound()) look.Bind(entry.clip_, *gameObject());
    float length = look.clip()->length();
    float t = entry.time_;
    // Time wraps or stops at the clip's length, not the entry's duration. With a clip of 1 second,
    // time 2.5 shows 0.5 when looping and 1 otherwise.
    if (length > 0) t = entry.loop_ ? std::fmod(t, length) : std::min(t, length);
    look.Apply(t, 1);
}

void SkeletonAnimation::Step(size_t track, float dt) {
    // This copy keeps the entry alive when a handler replaces it on the track.
    std::shared_ptr<TrackEntry> entry = tracks_[track];
    if (!entry) return;
    float before = entry->time_;
    // Steps cover the time after before, up to and including now, so no event on the border fires
    // twice. The first step includes its start as well, or an event at 0 would be lost.
    bool inclusive = entry->fresh_;
    if (entry->fresh_) {
        entry->fresh_ = false;
    } else {
        entry->time_ += dt * timeScale;
    }
    float now = entry->time_;
    float d = entry->duration_;
    auto due = [&](float at, float from, float to) {
        return (at > from || (inclusive && at >= from)) && at <= to;
    };

    // A looping play without duration is treated as a single one, which also keeps d from being
    // zero in the divisions below.
    if (!entry->loop_ || d <= 0) {
        if (entry->completed_) return ShowLook(*entry);
        // Capped at the duration, so events placed after the end are not raised.
        float to = std::min(now, d);
        for (const SkeletonEvent& e : entry->events_) {
            if (due(e.time, std::min(before, d), to) && !RaiseEvent(track, entry, e.name)) return;
        }
        if (now >= d) {
            // Set before the handlers run, so they already see isComplete as true.
            entry->completed_ = true;
            Complete(track, entry);
        }
    } else {
        // Each pass sends its events, then completes.
        long first = static_cast<long>(std::floor(before / d));
        long last = static_cast<long>(std::floor(now / d));
        // Handles nine passes at most after a long frame. With d = 1, going from 0.5 to 20.2
        // starts at pass 12, and the events and completions of earlier passes are dropped.
        first = std::max(first, last - 8);
        for (long pass = first; pass <= last; ++pass) {
            float base = static_cast<float>(pass) * d;
            for (const SkeletonEvent& e : entry->events_) {
                if (due(base + e.time, before, now) && !RaiseEvent(track, entry, e.name)) return;
            }
            // With d = 1, a step from 0.8 to 2.3 completes pass 0 at 1 and pass 1 at 2; pass 2
            // only raises its events up to 2.3.
            if (base + d > before && base + d <= now) {
                Complete(track, entry);
                if (tracks_[track] != entry) return;
            }
        }
    }
    if (tracks_[track] == entry) ShowLook(*entry);
}

void SkeletonAnimation::Advance(float dt) {
    // The size is read again each time because handlers can add tracks.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Step(i, dt);
        // A handler may have disabled the component or its object; the remaining tracks then wait.
        if (!isActiveAndEnabled()) return;
    }
}
