#pragma once
#include "engine/core/Core.h"

// Muffles the audio sources on its own object while it is enabled.
class AudioLowPassFilter : public Component {
public:
    float cutoffFrequency = 5000;  // Hz

    static void Reflect(TypeBuilder<AudioLowPassFilter>& b);
};
