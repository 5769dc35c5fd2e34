/*
 * Checks that a source may sound, then hands the work to the audio module, which keeps the voices;
 * the source itself holds only settings.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"
#include "engine/data/Reflect.h"

void AudioSource::Reflect(TypeBuilder<AudioSource>& b) {
    b.Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute);
    b.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source ('" + gameObject()->name() + "').");
        return;
    }
    // A source without a clip returns without a message, and what it played before goes on.
    if (!clip) return;
    AudioModule::Require().Play(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("PlayOneShot was called with a null audio clip ('" + gameObject()->name() +
                   "').");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source ('" + gameObject()->name() + "').");
        return;
    }
    AudioModule::Require().Play(*this, std::move(oneShot), true, volumeScale);
}

void AudioSource::Stop() {
    // Current rather than Require: with no module there is nothing to stop, so none gets
    // installed.
    if (auto* module = AudioModule::Current()) module->Stop(*this);
}

bool AudioSource::isPlaying() const {
    auto* module = AudioModule::Current();
    return module && module->IsPlaying(*this);
}

// A disabled source may not start sounds, and this ends those already running, one-shots included.
void AudioSource::OnDisable() {
    Stop();
}
