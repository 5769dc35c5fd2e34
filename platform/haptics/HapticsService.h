#pragma once
#include <vector>

// Stand-in for the phone's haptics service. It vibrates nothing; it records every pulse it is
// asked for in the engine's run, oldest first, so that tests can see what the game felt like.
class HapticsService {
public:
    // The service's eight feedback kinds, numbered as the service numbers them.
    enum class Feedback {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        None = 7,
    };

    struct Pulse {
        Feedback kind = Feedback::None;
        bool plainVibration = false;  // Vibrate rather than a named feedback
    };

    static void Generate(Feedback kind);
    static void Vibrate();

    static const std::vector<Pulse>& Pulses();
};
