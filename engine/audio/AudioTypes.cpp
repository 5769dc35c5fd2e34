/*
 * Ties the audio classes to the engine, by name for the type registry and by loader function for
 * Resources.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/data/Reflect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"

void RegisterAudioLoaders() {
    // The flag lasts for the whole process, so a second registry still gets its types while the
    // loaders are added once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Resources::RegisterLoader<AudioClip>(&AudioClip::Read);
    Resources::RegisterLoader<AudioMixer>(&AudioMixer::Read);
    Resources::RegisterLoader<AudioMixerGroup>(&AudioMixer::ReadGroup);
}

void RegisterAudioTypes(TypeRegistry& registry) {
    RegisterAudioLoaders();
    registry.Register<AudioClip>("AudioClip");
    registry.Register<AudioMixer>("AudioMixer");
    registry.Register<AudioMixerGroup>("AudioMixerGroup");
    registry.Register<AudioMixerSnapshot>("AudioMixerSnapshot");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<AudioLowPassFilter>("AudioLowPassFilter");
}
