#pragma once
// The harness set up as the game sets itself up: every engine and game type registered through
// the functions app/main.cpp calls, and the engine services the app installs (content loading,
// physics, animation, silent audio). Input, the renderer and the UI are left to the tests that
// drive them.
#include "tests/support/TestEngine.h"

class GameTestEngine : public TestEngine {
public:
    GameTestEngine() : GameTestEngine(Options{}) {}
    explicit GameTestEngine(Options options);
};
