#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

class EngineCore;
class RenderModule;

// The game as the headless app sets it up, on a clock that advances one frame's time per step:
// physics, animation, silent audio, input, the headless renderer (which lays out every frame and
// draws pixels only when a frame is captured) and the UI, with the game's types registered once
// per process. Each one is a new run of the engine with a scratch data folder of its own, so
// nothing of an earlier run (save files, the physics world's history, per-run state) reaches it.
// Errors and warnings logged while it lives are kept.
class HeadlessEngine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessEngine(const std::string& assetsDir = {});
    // The engine's and the game's types, registered the first time only (as the app does once).
    static void RegisterTypes();
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    EngineCore& engine() { return *engine_; }
    RenderModule* render() { return render_; }
    // Advances the clock by one frame and runs it.
    void Step();
    double now() const { return clock_.Now(); }
    int64_t frames() const { return frames_; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::filesystem::path dataDir_;
    FakeClock clock_;
    std::unique_ptr<EngineCore> engine_;
    RenderModule* render_ = nullptr;
    int sink_ = 0;
    int64_t frames_ = 0;
    std::vector<std::string> problems_;
};
