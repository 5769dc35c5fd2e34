#include "platform/analytics/GameAnalyticsSdk.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace {
struct SdkState {
    bool initialized = false;
    std::vector<std::string> calls;
};

// Each engine run starts with a fresh SDK, as each launch of the game does.
SdkState& State() {
    static PerRun<SdkState> state;
    return *state;
}
}  // namespace

void GameAnalyticsSdk::Initialize() {
    State().calls.push_back("Initialize");
    if (State().initialized) return;
    State().initialized = true;
    Log::Info("[Analytics] game-analytics SDK initialised");
}

bool GameAnalyticsSdk::IsInitialized() {
    return State().initialized;
}

const std::vector<std::string>& GameAnalyticsSdk::Calls() {
    return State().calls;
}
