#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

// The content's way to play a sound that outlives its object.
class PlaySound : public MonoBehaviour {
public:
    Ref<AudioSource> audioSource;
    bool playOnEnable = false;

    void OnEnable() override;
    void Play();

    static void Reflect(TypeBuilder<PlaySound>& b);
};
