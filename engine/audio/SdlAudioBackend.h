#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

// Sound through SDL2_mixer: one mixer channel per voice, a one-pole low-pass on each channel.
// A pitch other than 1 plays a resampled copy of the clip, chosen when the voice starts.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device; null, with the reason in error, when it cannot.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* name() const override { return "sdl"; }
    int Start(const std::shared_ptr<AudioClip>& clip, const VoiceParams& params,
              const VoiceInfo& info) override;
    void Update(int handle, const VoiceParams& params) override;
    void Stop(int handle) override;

private:
    struct Chunk {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> samples;  // a resampled copy owns its samples here
    };
    // Read by the audio thread.
    struct Channel {
        std::atomic<float> coefficient{1};
        std::atomic<bool> reset{true};
        float memory[8] = {};
        int outputChannels = 2;
        int handle = -1;
    };

    SdlAudioBackend() = default;
    static void Filter(int channel, void* stream, int length, void* state);
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
    int FreeChannel();
    float Coefficient(float cutoff) const;
    void Apply(int channel, const VoiceParams& params);

    int frequency_ = 44100;
    int outputChannels_ = 2;
    uint16_t format_ = 0;
    bool subsystemStarted_ = false;
    std::map<std::pair<const AudioClip*, int>, Chunk> chunks_;
    std::vector<std::unique_ptr<Channel>> channels_;
    std::map<int, int> channelOf_;
    int next_ = 1;
};
