/*
 * Records level outcomes in one list per engine run. The three outcome methods differ only in the
 * operation name they hand to Record, which is the single place that appends.
 */
#include "services/analytics/AnalyticsController.h"

#include "engine/core/PerRun.h"

namespace CustomAnalytics {

namespace {
PerRun<std::vector<AnalyticsController::Call>>& Recorded() {
    // The inner braces give an empty list as the starting value.
    static PerRun<std::vector<AnalyticsController::Call>> calls{{}};
    return calls;
}

void Record(const char* operation, GameMode gameMode, int worldId, int levelId) {
    // The values follow the field order of Call, so reordering that struct would misplace them.
    Recorded().get().push_back({operation, gameMode, worldId, levelId});
}
}  // namespace

void AnalyticsController::OnLevelFailed(GameMode gameMode, int worldId, int levelId) {
    Record("OnLevelFailed", gameMode, worldId, levelId);
}

void AnalyticsController::OnLevelFinished(GameMode gameMode, int worldId, int levelId) {
    Record("OnLevelFinished", gameMode, worldId, levelId);
}

void AnalyticsController::OnLevelSkipped(GameMode gameMode, int worldId, int levelId) {
    Record("OnLevelSkipped", gameMode, worldId, levelId);
}

// Returns the live list, not a copy: later calls show up in it and ClearCalls empties it.
const std::vector<AnalyticsController::Call>& AnalyticsController::Calls() {
    return Recorded().get();
}

void AnalyticsController::ClearCalls() {
    Recorded().get().clear();
}

}  // namespace CustomAnalytics
