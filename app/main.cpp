/*
 * Turns the command line into options, registers the engine's types and then the game's in one
 * shared registry, and hands control to the app, whose result becomes the exit code. Bad options
 * end the run with 2, a request for help with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Core.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions options;
    std::string error;
    // Every option is checked before the engine starts: a bad one ends the run with one line.
    if (!AppOptions::Parse(args, options, error) || (!options.help && !options.Check(error))) {
        std::fprintf(stderr, "zenquill: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", AppOptions::Usage().c_str());
        return 0;
    }
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterEngineTypes(registry);
    RegisterGameTypes(registry);

    App app;
    // Taken out so the lambda below holds its own bool and no reference to the options.
    bool silent = options.headless;
    return app.Run(options,
                   [silent](EngineCore& engine) { InstallEngineServices(engine, silent); });
}
