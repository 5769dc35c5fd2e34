/*
 * Passes haptic requests on to HapticsService after checking the player's vibration preference on
 * each call.
 */
#include "foundation/audio/VibrationController.h"

#include "foundation/save/UserPreferences.h"
#include "platform/haptics/HapticsService.h"

// Haptic casts the number straight across, so both enums must number their kinds alike; the build
// stops if HeavyImpact or None differ.
static_assert(static_cast<int>(HapticKind::HeavyImpact) ==
                      static_cast<int>(HapticsService::Feedback::HeavyImpact) &&
                  static_cast<int>(HapticKind::None) ==
                      static_cast<int>(HapticsService::Feedback::None),
              "the game's kinds are the service's kinds");

void VibrationController::Haptic(HapticKind kind) {
    if (!VibrationOn()) return;
    HapticsService::Generate(static_cast<HapticsService::Feedback>(kind));
}

void VibrationController::Vibrate() {
    if (!VibrationOn()) return;
    HapticsService::Vibrate();
}

// Missing preferences count as vibration off.
bool VibrationController::VibrationOn() {
    UserPreferences* preferences = UserPreferences::instance();
    return preferences && preferences->playerData.vibration;
}
