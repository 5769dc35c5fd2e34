/*
 * Builds an engine whose time moves only when a test steps it, with its own data folder and a
 * record of its log. Construction sets the console and folder before creating the engine, then
 * registers types and installs content loading. The stepping calls all go through Step, which
 * pairs each clock advance with one engine frame.
 */
#include "tests/support/TestEngine.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <sstream>

#include "engine/app/EngineSetup.h"
#include "engine/data/ContentLoading.h"
#include "engine/platform/DataFolder.h"

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("zq-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // The call returns false for a folder that already exists, so a leftover is passed over
        // and the next number tried.
        if (std::filesystem::create_directories(path_)) break;
    }
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so it must be removed before the object dies.
    sink_ = Log::AddSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_) n += l.text.find(text) != std::string::npos;
    return n;
}

std::string LogCapture::Dump() const {
    std::ostringstream out;
    for (auto& l : lines_) {
        out << (l.level == LogLevel::Error     ? "E "
                : l.level == LogLevel::Warning ? "W "
                                               : "I ")
            << l.text << "\n";
    }
    return out.str();
}

TestEngine::TestEngine(Options options) : options_(std::move(options)) {
    Log::SetConsoleEnabled(!options_.quietConsole);
    DataFolder::SetPath(data_.path().string());
    EngineCore::Settings settings;
    settings.assetsDir = options_.assetsDir;
    engine_ = std::make_unique<EngineCore>(clock_, settings);
    // Every engine type, as the app registers them, once per test program (registering a
    // loader again is reported as a replacement).
    static const bool registered = (RegisterEngineTypes(TypeRegistry::Instance()), true);
    (void)registered;
    // Scenes and templates load as in the game.
    InstallContentLoading(*engine_);
}

TestEngine::~TestEngine() {
    // The engine goes before the console is switched back on, so a quiet test stays quiet through
    // teardown.
    engine_.reset();
    Log::SetConsoleEnabled(true);
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_.Advance(options_.frameSeconds);
        engine_->Step();
    }
}

void TestEngine::StepSeconds(double seconds) {
    // The small slack absorbs rounding: five steps of 0.02 may sum to just under 0.1, which would
    // otherwise cost a sixth frame.
    double end = clock_.Now() + seconds - 1e-9;
    while (clock_.Now() < end) Step();
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    double end = clock_.Now() + maxSeconds;
    // The condition is tested before the time limit, so one that already holds runs no frame, and
    // one met on the last frame still counts.
    while (!condition()) {
        if (clock_.Now() >= end) return false;
        Step();
    }
    return true;
}
