#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineCore.h"

class AudioClip;
class AudioSource;

enum class AudioBackendKind { Silent, Sdl };

// The voices of every audio source: it keeps their time (real time, from frame start), ends
// them when their clip is over, and tells the back end how loud each one is after the source's
// volume, the mixer's groups and the low-pass filters.
class AudioModule : public EngineModule {
public:
    // Adds the module once; later calls return the first one. Sdl falls back to the silent back
    // end, with a warning, when no output device opens.
    static AudioModule& Install(EngineCore& engine, AudioBackendKind kind);
    static AudioModule& Install(EngineCore& engine, std::unique_ptr<AudioBackend> backend);
    static AudioModule* Current();
    // The running engine's module, installed with the silent back end on first use.
    static AudioModule& Require();

    explicit AudioModule(std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;

    AudioBackend& backend() { return *backend_; }
    void OnFrameStart() override;

    void Play(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot,
              float volumeScale);
    void Stop(AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        AudioSource* source = nullptr;
        std::shared_ptr<LifeToken> token;
        std::shared_ptr<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1;
        double position = 0;  // seconds into the clip
        int handle = -1;
        VoiceParams params;
    };
    VoiceParams ParamsOf(const Voice& voice) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
};
