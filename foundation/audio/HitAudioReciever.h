#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

// The level's one impact-sound player. After a sound it stays quiet for playDelay seconds and
// drops the requests that come meanwhile, so a pile of bodies landing at once makes one sound.
class HitAudioReciever : public MonoBehaviour {
public:
    // Named after the source it plays on; the engine type is ::AudioSource here.
    Ref<::AudioSource> AudioSource;
    std::vector<std::shared_ptr<AudioClip>> audioPool;
    float playDelay = 0;
    bool canPlaySound = true;

    void Start() override;
    void TryPlaySound();

    static void Reflect(TypeBuilder<HitAudioReciever>& b);

private:
    Routine WaitForNextSound();
};
