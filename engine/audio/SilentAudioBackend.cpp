/*
 * Records every start in a list that grows until it is cleared, and holds the parameters of live
 * voices in a map by handle.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineCore.h"

int SilentAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceParams& params,
                              const VoiceInfo& info) {
    int handle = next_++;
    // Without a current engine the time is recorded as 0.
    EngineCore* engine = EngineCore::Current();
    played_.push_back({handle, clip ? clip->name() : std::string(), info, params,
                       engine ? engine->timeState().realtime : 0});
    live_[handle] = params;
    return handle;
}

void SilentAudioBackend::Update(int handle, const VoiceParams& params) {
    // A handle that was stopped is ignored, not brought back to life.
    if (auto it = live_.find(handle); it != live_.end()) it->second = params;
}

void SilentAudioBackend::Stop(int handle) {
    live_.erase(handle);
}

const VoiceParams* SilentAudioBackend::Live(int handle) const {
    auto it = live_.find(handle);
    return it == live_.end() ? nullptr : &it->second;
}
