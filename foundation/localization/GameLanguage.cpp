/*
 * Matches the device language against the supported list and remembers the outcome.
 */
#include "foundation/localization/GameLanguage.h"

#include <algorithm>

bool GameLanguage::IsAvailable(SystemLanguage language) {
    return std::find(availableLanguages.begin(), availableLanguages.end(), language) !=
           availableLanguages.end();
}

SystemLanguage GameLanguage::GetSystemLanguageForDevice() {
    SystemLanguage device = Application::systemLanguage();
    // Stored as well as returned, so the static holds English until the first call.
    currentDeviceLanguageSystem =
        IsAvailable(device) && !_isTestLanguage ? device : SystemLanguage::English;
    return currentDeviceLanguageSystem;
}
