#pragma once
// The headless harness: a real engine on a fake clock, a temporary data folder, captured logs,
// every engine type registered as the app registers them. Game tests use GameTestEngine.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/core/Core.h"

// Removes its folder when it goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Records every log line written while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }
    std::string Dump() const;

private:
    int sink_;
    std::vector<Line> lines_;
};

class TestEngine {
public:
    struct Options {
        double frameSeconds = 1.0 / 60.0;
        std::string assetsDir = DefaultAssetsDir();
        bool quietConsole = true;  // keep the test output readable; lines are still captured
    };

    TestEngine() : TestEngine(Options{}) {}
    explicit TestEngine(Options options);
    ~TestEngine();

    EngineCore& engine() { return *engine_; }
    FakeClock& clock() { return clock_; }
    LogCapture& logs() { return logs_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    double frameSeconds() const { return options_.frameSeconds; }

    // Advances the fake clock by one frame's time and runs the frame, n times.
    void Step(int frames = 1);
    // Runs frames until at least this much real (fake-clock) time has passed.
    void StepSeconds(double seconds);
    // Runs frames until the condition holds; false if maxSeconds pass first.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10.0);

private:
    Options options_;
    TempDir data_;
    LogCapture logs_;
    FakeClock clock_;
    std::unique_ptr<EngineCore> engine_;
};
