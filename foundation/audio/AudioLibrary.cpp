/*
 * Publishes the clip list to reflection as "clips".
 */
#include "foundation/audio/AudioLibrary.h"

#include "engine/data/Reflect.h"

void AudioLibrary::Reflect(TypeBuilder<AudioLibrary>& b) {
    b.Field("clips", &AudioLibrary::clips);
}
