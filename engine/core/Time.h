#pragma once
#include <cstdint>

// The frame's time, read once per frame from the engine's clock. Inside physics steps
// deltaTime() is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static float fixedTime();
    static float maximumDeltaTime();
    static int64_t frameCount();
    static bool inFixedTimeStep();
};
