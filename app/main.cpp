#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Core.h"
#include "foundation/FoundationTypes.h"
#include "platform/PlatformTypes.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions options;
    std::string error;
    if (!AppOptions::Parse(args, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterPlatformTypes(registry);
    RegisterFoundationTypes(registry);

    // Until the window exists every run steps a fixed 60 Hz clock.
    FakeClock clock;
    EngineCore::Settings settings;
    if (!options.assetsDir.empty()) settings.assetsDir = options.assetsDir;
    EngineCore engine(clock, settings);
    if (options.seed) Random::InitState(*options.seed);
    SceneManager::LoadScene(options.firstScene);
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        clock.Advance(1.0 / 60.0);
        engine.Step();
        if (engine.quitRequested()) break;
    }
    Log::Info("zenquill ran " + std::to_string(engine.timeState().frameCount) + " frames");
    return 0;
}
