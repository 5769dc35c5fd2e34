/*
 * Publishes the filter's cutoff to reflection under the name "cutoffFrequency".
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/data/Reflect.h"

void AudioLowPassFilter::Reflect(TypeBuilder<AudioLowPassFilter>& b) {
    b.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
}
