#include "engine/audio/AudioLowPassFilter.h"

void AudioLowPassFilter::Reflect(TypeBuilder<AudioLowPassFilter>& b) {
    b.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
}
