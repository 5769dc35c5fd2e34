#pragma once
#include <string>
#include <vector>

#include "foundation/globals/GameMode.h"

namespace CustomAnalytics {

// Level outcomes for the outside analytics services. The listeners that send them are still to
// come; until then each call is only recorded, so that the level flow can be checked.
class AnalyticsController {
public:
    AnalyticsController() = delete;

    struct Call {
        std::string operation;  // "OnLevelFailed", "OnLevelFinished", "OnLevelSkipped"
        GameMode gameMode = GameMode::Non;
        int worldId = 0;
        int levelId = 0;
        bool operator==(const Call&) const = default;
    };

    static void OnLevelFailed(GameMode gameMode, int worldId, int levelId);
    static void OnLevelFinished(GameMode gameMode, int worldId, int levelId);
    static void OnLevelSkipped(GameMode gameMode, int worldId, int levelId);

    // The calls of this engine run, oldest first.
    static const std::vector<Call>& Calls();
    static void ClearCalls();
};

}  // namespace CustomAnalytics
