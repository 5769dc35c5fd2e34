#pragma once
// A bare level for the content benchmarks: every type registered as the app does it, the engine
// and its services on a clock that moves one 50 Hz frame a step, the per-run singletons afresh.
// A benchmark's level derives from it and lays out its own objects.
#include "engine/core/Clock.h"
#include "engine/core/EngineCore.h"
#include "engine/core/MathTypes.h"

class Camera;
class GameObject;

class ContentBenchLevel {
public:
    ContentBenchLevel();
    ContentBenchLevel(const ContentBenchLevel&) = delete;
    ContentBenchLevel& operator=(const ContentBenchLevel&) = delete;

    // One engine frame.
    void Step();

protected:
    // The level's main camera, `orthographicSize` units from its middle to its top.
    static Camera* AddMainCamera(float orthographicSize);
    // A static box the bodies stand on or bounce off.
    static GameObject* AddBox(const char* name, Vector2 position, Vector2 size);
    // The pooled hit and blood effects a level of bodies keeps ready.
    static void AddEffectsPool();

private:
    FakeClock clock_;
    EngineCore engine_;
};
