#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Core.h"

// Plays clips on its object through an optional mixer group. Sound runs in real time, whatever
// the time scale; disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;

    // Plays clip from its start, replacing what Play started before.
    void Play();
    // Plays another clip over whatever plays, once, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // Stops everything the source plays.
    void Stop();
    // True while anything the source started still sounds.
    bool isPlaying() const;

    void OnDisable() override;

    static void Reflect(TypeBuilder<AudioSource>& b);
};
