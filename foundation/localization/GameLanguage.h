#pragma once
#include <vector>

#include "engine/platform/Application.h"

// Which language the game speaks: the device's language when the game supports it, else English.
class GameLanguage {
public:
    static inline std::vector<SystemLanguage> availableLanguages{SystemLanguage::English};
    static inline SystemLanguage currentDeviceLanguageSystem = SystemLanguage::English;
    // While set, the game speaks English whatever the device says.
    static inline bool _isTestLanguage = false;

    static SystemLanguage GetSystemLanguageForDevice();
    static bool IsAvailable(SystemLanguage language);
};
