/*
 * Builds the engine in a fixed order and steps it on a fake clock. The constructor registers
 * types, starts collecting log problems and points the data folder at a scratch directory before
 * the engine exists, then installs the modules. Device facts, screen and input are process-wide,
 * so each construction sets them afresh and two engines alive at once would share them.
 */
#include "tools/autoplay/HeadlessEngine.h"

#include <unistd.h>

#include <atomic>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace {}  // namespace

void HeadlessEngine::RegisterTypes() {
    static const bool registered = [] {
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        return true;
    }();
    (void)registered;
}

namespace {

std::filesystem::path NewScratchFolder() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto path =
            base / ("zq-autoplay-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // create_directories returns false for a folder that exists already, so the loop moves on
        // to the next number and a leftover folder is not reused.
        if (std::filesystem::create_directories(path)) return path;
    }
}

}  // namespace

HeadlessEngine::HeadlessEngine(const std::string& assetsDir) : dataDir_(NewScratchFolder()) {
    RegisterTypes();
    sink_ = Log::AddSink([this](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) problems_.push_back("error: " + text);
        if (level == LogLevel::Warning) problems_.push_back("warning: " + text);
    });
    DataFolder::SetPath(dataDir_.string());
    EngineCore::Settings settings;
    if (!assetsDir.empty()) settings.assetsDir = assetsDir;
    engine_ = std::make_unique<EngineCore>(clock_, settings);
    // As the app: the phone's device facts, then input, the engine services, drawing and the UI.
    Application::SetPlatform(RuntimePlatform::Android);
    Screen::SetResolution(540, 960);
    Screen::ClearSafeArea();
    Input::Reset();
    InstallInput(*engine_);
    InstallEngineServices(*engine_, true);
    render_ = InstallRenderer(*engine_, std::make_unique<HeadlessRenderBackend>());
    InstallUi(*engine_);
}

HeadlessEngine::~HeadlessEngine() {
    // The engine goes first, while the log sink and the data folder are still there for whatever
    // it logs or writes as it shuts down.
    engine_.reset();
    Input::Reset();
    Log::RemoveSink(sink_);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessEngine::Step() {
    clock_.Advance(kFrameSeconds);
    engine_->Step();
    ++frames_;
}
