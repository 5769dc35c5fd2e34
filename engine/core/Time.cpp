/*
 * Reads the frame's clock from EngineCore through T(), and the fixed step and delta limit from its
 * settings. Nothing is cached here, so a call returns what the engine holds at that moment.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineCore.h"

namespace {
const EngineCore::TimeState& T() {
    return EngineCore::Get().timeState();
}
}  // namespace

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::time() {
    // Float steps grow with the value, to about 0.008 near 100000; timeAsDouble() avoids this
    // narrowing.
    return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
float Time::timeSinceLevelLoad() {
    // Subtracts before narrowing, so a short time since the load stays precise late in a long run.
    return static_cast<float>(T().time - T().levelLoadTime);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    EngineCore::Get().SetTimeScale(scale);
}
float Time::fixedDeltaTime() {
    return EngineCore::Get().settings().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::maximumDeltaTime() {
    return EngineCore::Get().settings().maximumDeltaTime;
}
int64_t Time::frameCount() {
    return T().frameCount;
}
bool Time::inFixedTimeStep() {
    return T().inFixedStep;
}
