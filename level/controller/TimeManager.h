#pragma once

// Slow motion for content that asks; every change of the active scene puts time back to normal.
class TimeManager {
public:
    TimeManager() = delete;

    static void SetTimeScale(float scale);
    static void ResetTimeScale();

private:
    // Hooks the reset to scene changes, once per engine run.
    static void HookSceneChanges();
};
