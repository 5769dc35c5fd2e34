#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

// A sound that was started, as the silent back end saw it.
struct PlayedSound {
    int handle = -1;
    std::string clip;
    VoiceInfo info;
    VoiceParams params;  // at the start
    double time = 0;     // the engine's real time since start-up
};

// Plays nothing and remembers everything: what started, and how the live voices sound now. Used
// by the tests and by --headless.
class SilentAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    int Start(const std::shared_ptr<AudioClip>& clip, const VoiceParams& params,
              const VoiceInfo& info) override;
    void Update(int handle, const VoiceParams& params) override;
    void Stop(int handle) override;

    const std::vector<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    bool IsLive(int handle) const { return live_.count(handle) > 0; }
    // The voice's current parameters; null once it has stopped.
    const VoiceParams* Live(int handle) const;
    int liveCount() const { return static_cast<int>(live_.size()); }

private:
    std::vector<PlayedSound> played_;
    std::map<int, VoiceParams> live_;
    int next_ = 1;
};
