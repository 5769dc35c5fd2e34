#include "level/controller/TimeManager.h"

#include "engine/core/Core.h"
#include "engine/core/PerRun.h"

namespace {
PerRun<bool>& Hooked() {
    static PerRun<bool> hooked{false};
    return hooked;
}
}  // namespace

void TimeManager::HookSceneChanges() {
    if (Hooked()) return;
    Hooked() = true;
    SceneManager::AddActiveSceneChanged([](Scene, Scene) { ResetTimeScale(); });
}

// The physics step stays the engine's fixed 0.02 s of scaled time: slowing the clock already
// makes the steps come slower, and a step that changed with the scale would break the
// determinism the levels rely on.
void TimeManager::SetTimeScale(float scale) {
    HookSceneChanges();
    Time::SetTimeScale(scale);
}

void TimeManager::ResetTimeScale() {
    HookSceneChanges();
    Time::SetTimeScale(1);
}
