#pragma once

// The ages. Non: no level chosen.
enum class GameMode : int {
    Non = 0,
    Prehistory = 1,
    MiddleAge = 2,
    Count = 3,
};

// The enumerator's name ("Prehistory"); resource paths and logs use it.
inline const char* GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Non:
            return "Non";
        case GameMode::Prehistory:
            return "Prehistory";
        case GameMode::MiddleAge:
            return "MiddleAge";
        case GameMode::Count:
            return "Count";
    }
    return "";
}
