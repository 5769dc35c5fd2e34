/*
 * Keeps one voice per started sound and turns its source's settings into parameters for the back
 * end. Play starts the voice there and stores the returned handle, through which later updates and
 * stops go. OnFrameStart drops voices whose source died or whose clip ran out, and sends new
 * parameters for the rest when they changed. A voice holds a bare pointer to its source, so its
 * life token must be checked before that pointer is followed.
 */
#include "engine/audio/AudioModule.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"

AudioModule& AudioModule::Install(EngineCore& engine, AudioBackendKind kind) {
    if (auto* existing = engine.GetModule<AudioModule>()) return *existing;
    std::unique_ptr<AudioBackend> backend;
    if (kind == AudioBackendKind::Sdl) {
        std::string error;
        backend = SdlAudioBackend::Open(&error);
        if (!backend) Log::Warning("Audio: no output device (" + error + "); sound is off.");
    }
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    return Install(engine, std::move(backend));
}

AudioModule& AudioModule::Install(EngineCore& engine, std::unique_ptr<AudioBackend> backend) {
    if (auto* existing = engine.GetModule<AudioModule>()) return *existing;
    return *engine.AddModule(std::make_unique<AudioModule>(std::move(backend)));
}

AudioModule* AudioModule::Current() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->GetModule<AudioModule>() : nullptr;
}

AudioModule& AudioModule::Require() {
    // The silent kind counts only when no module exists yet; an installed one comes back with the
    // back end it has.
    return Install(EngineCore::Get(), AudioBackendKind::Silent);
}

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioModule::~AudioModule() {
    for (Voice& v : voices_) backend_->Stop(v.handle);
}

VoiceParams AudioModule::ParamsOf(const Voice& v) const {
    const AudioSource& s = *v.source;
    VoiceParams p;
    p.gain = s.mute ? 0 : s.volume * v.volumeScale;
    p.pitch = s.pitch;
    p.loop = s.loop && !v.oneShot;
    if (const AudioMixerGroup* group = s.outputAudioMixerGroup.get()) {
        p.gain *= group->audioMixer()->Gain(*group);
        p.lowPassCutoff = group->audioMixer()->EffectiveLowPass(*group);
    }
    if (auto* filter = s.GetComponent<AudioLowPassFilter>(); filter && filter->enabled()) {
        // A cut-off of 0 means no filter, so it must not win as the lowest: 0 and 800 give 800, as
        // do 1610 and 800.
        if (p.lowPassCutoff <= 0 || filter->cutoffFrequency < p.lowPassCutoff)
            p.lowPassCutoff = filter->cutoffFrequency;
    }
    return p;
}

void AudioModule::Play(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot,
                       float volumeScale) {
    if (!oneShot) {
        std::erase_if(voices_, [&](Voice& v) {
            if (v.source != &source || v.oneShot) return false;
            backend_->Stop(v.handle);
            return true;
        });
    }
    Voice v;
    v.source = &source;
    v.token = source.lifeToken();
    v.clip = std::move(clip);
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.params = ParamsOf(v);
    VoiceInfo info;
    info.source = source.gameObject()->name();
    if (source.outputAudioMixerGroup) info.group = source.outputAudioMixerGroup->name();
    info.oneShot = oneShot;
    v.handle = backend_->Start(v.clip, v.params, info);
    // Kept even when the back end returns -1, so the voice still counts as playing for the length
    // of its clip.
    voices_.push_back(std::move(v));
}

void AudioModule::Stop(AudioSource& source) {
    std::erase_if(voices_, [&](Voice& v) {
        if (v.source != &source) return false;
        backend_->Stop(v.handle);
        return true;
    });
}

bool AudioModule::IsPlaying(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.source == &source) return true;
    return false;
}

void AudioModule::OnFrameStart() {
    float dt = Time::unscaledDeltaTime();
    std::erase_if(voices_, [&](Voice& v) {
        // Has to come first, since ParamsOf reads the source.
        if (!v.token->alive) {
            backend_->Stop(v.handle);
            return true;
        }
        VoiceParams now = ParamsOf(v);
        // At pitch 1.5 a frame of 0.02 s moves the voice 0.03 s. A negative pitch counts as 0, so
        // the position stands still.
        v.position += static_cast<double>(dt) * std::max(0.0f, now.pitch);
        double length = v.clip->length();
        if (!now.loop && v.position >= length) {
            backend_->Stop(v.handle);
            return true;
        }
        // Keeps the remainder: 2.03 s into a 2 s clip becomes 0.03. A length of 0 would make fmod
        // return NaN.
        if (now.loop && length > 0) v.position = std::fmod(v.position, length);
        if (!(now == v.params)) {
            v.params = now;
            backend_->Update(v.handle, now);
        }
        return false;
    });
}
