#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

// Plays one sound once on a persistent object of its own, so that a sound started just before a
// scene change is heard to its end.
class AudioIndividualPlayer : public MonoBehaviour {
public:
    Ref<AudioSource> itsAudioSource;

    // Takes the source's object under a new persistent object, plays it and removes both after
    // the clip's length (scaled time). Null, creating nothing, without a source.
    static AudioIndividualPlayer* CreateIndividualPlayer(AudioSource* audioSource);

    static void Reflect(TypeBuilder<AudioIndividualPlayer>& b);

private:
    void PlayOnce(AudioSource* audioSource);
};
