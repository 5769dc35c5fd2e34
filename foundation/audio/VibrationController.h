#pragma once
#include "foundation/audio/HapticKind.h"

// Haptic pulses, only while the player's vibration option is on.
class VibrationController {
public:
    static void Haptic(HapticKind kind);
    static void Vibrate();

private:
    static bool VibrationOn();
};
