#pragma once
// [SECTION] Groups and snapshots
// [SECTION] AudioMixer
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

class AudioMixer;

// [SECTION] Groups and snapshots

// A bus that sources play through. Its volume (dB) and low-pass cut-off (Hz) come
// from the mixer's snapshots and exposed parameters; parents apply to their children.
class AudioMixerGroup : public Object {
public:
    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    int index_ = 0;
};

// A saved set of group volumes and cut-offs.
class AudioMixerSnapshot : public Object {
public:
    AudioMixer* audioMixer() const { return mixer_; }
    // Moves the mixer's values to this snapshot's over seconds of real time.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    int index_ = 0;
};

// [SECTION] AudioMixer

// Groups, exposed volume parameters and snapshots, from JSON:
//   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"},
//               {"name": "Effects", "parent": "Master", "volume": -3}],
//    "exposedParameters": [{"name": "MusicVolume", "group": "Music"}],
//    "snapshots": [{"name": "Menu"},
//                  {"name": "Game", "groups": {"Music": {"volume": -6, "lowPassCutoff": 1610}}}],
//    "startSnapshot": "Menu"}
// A snapshot lists what differs from the groups' own values. Volumes are decibels; -80 dB and
// below is silence.
class AudioMixer : public Object {
public:
    static constexpr float kSilentDb = -80;
    // A cut-off at or above this lets everything through (the groups' default).
    static constexpr float kOpenCutoff = 22000;

    // Errors name the file and the JSON path; what is broken is left out. A mixer always has a
    // master group.
    static std::shared_ptr<AudioMixer> FromJson(const ordered_json& json, const std::string& file);
    // Resources::Load<AudioMixer>("Audio/MainMixer") reads Resources/Audio/MainMixer.json, and
    // Resources::Load<AudioMixerGroup>("Audio/MainMixer/Music") gives a group of it that keeps
    // its mixer alive; these two also log when the asset is missing.
    static std::shared_ptr<AudioMixer> Load(const std::string& path);
    static std::shared_ptr<AudioMixerGroup> LoadGroup(const std::string& path);
    // The loaders behind Resources: null, quietly, when there is no such asset.
    static std::shared_ptr<AudioMixer> Read(const std::string& path);
    static std::shared_ptr<AudioMixerGroup> ReadGroup(const std::string& path);

    // Exposed parameters override the snapshots until cleared. False for an unknown name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

    AudioMixerGroup* FindGroup(std::string_view name) const;
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    std::shared_ptr<AudioMixerGroup> SharedGroup(std::string_view name);
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }
    AudioMixerGroup* masterGroup() const { return groups_.front().get(); }
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);

    float VolumeDb(const AudioMixerGroup& group) const;
    float LowPassCutoff(const AudioMixerGroup& group) const;
    // The linear gain of a source playing through the group: its chain of volumes multiplied.
    float Gain(const AudioMixerGroup& group) const;
    // The lowest cut-off on the group's chain; 0 for none.
    float EffectiveLowPass(const AudioMixerGroup& group) const;

    static float DbToGain(float db);

private:
    struct Values {
        float volume = 0;
        float lowPassCutoff = kOpenCutoff;
    };
    struct Exposed {
        std::string name;
        int group;
        std::optional<float> value;
    };
    float Progress() const;
    Values Current(int group) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Values> own_;  // as the groups were written
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<std::vector<Values>> snapshotValues_;
    std::vector<Exposed> exposed_;
    std::vector<Values> from_, to_;
    double transitionStart_ = 0;
    double transitionLength_ = 0;
    std::weak_ptr<AudioMixer> self_;
};
