#pragma once
#include <string>
#include <vector>

// Stand-in for the game-analytics SDK. It sends nothing; it records the calls it receives so
// that tests can see what the game asked for and in which order.
class GameAnalyticsSdk {
public:
    static void Initialize();
    static bool IsInitialized();

    // The calls received, by name, oldest first.
    static const std::vector<std::string>& Calls();
};
