/*
 * Adds the game's types, once per process, and silent services to each engine the base constructor
 * built.
 */
#include "tests/support/GameTestEngine.h"

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"

GameTestEngine::GameTestEngine(Options options) : TestEngine(std::move(options)) {
    static const bool registered = (RegisterGameTypes(TypeRegistry::Instance()), true);
    (void)registered;
    InstallEngineServices(engine(), /*silentAudio=*/true);
}
