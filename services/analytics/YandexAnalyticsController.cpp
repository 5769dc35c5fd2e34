/*
 * Keeps a per-run list of level and stage events. Each reporting method builds a fresh Call, sets
 * its operation name and the arguments it takes, and moves it onto the end of the shared list,
 * where Calls exposes it. Nothing is checked or paired: a finish without a start is recorded like
 * any other call.
 */
#include "services/analytics/YandexAnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace {
// Returns the wrapper itself, so each user calls get() to reach the current run's list.
PerRun<std::vector<YandexAnalyticsController::Call>>& Recorded() {
    static PerRun<std::vector<YandexAnalyticsController::Call>> calls{{}};
    return calls;
}
}  // namespace

void YandexAnalyticsController::LevelStart(int levelNumber, int levelCount,
                                           const std::string& levelType,
                                           const std::string& gameMode) {
    // Fields are assigned by name because neighbouring ones share a type; a positional list could
    // swap two integers unnoticed. Result, time, skin, progress and the stage fields keep their
    // defaults here.
    Call call;
    call.operation = "LevelStart";
    call.levelNumber = levelNumber;
    call.levelCount = levelCount;
    call.levelType = levelType;
    call.gameMode = gameMode;
    Recorded().get().push_back(std::move(call));
}

void YandexAnalyticsController::LevelFinish(int levelNumber, const std::string& result, int time,
                                            const std::string& skinName, int progress,
                                            int levelCount, const std::string& levelType,
                                            const std::string& gameMode) {
    // The only one of the four events that also writes to the log.
    Log::Info("level finish: " + result);
    Call call;
    call.operation = "LevelFinish";
    call.levelNumber = levelNumber;
    call.result = result;
    call.time = time;
    call.skinName = skinName;
    call.progress = progress;
    call.levelCount = levelCount;
    call.levelType = levelType;
    call.gameMode = gameMode;
    // Moving avoids copying the strings; call is not used afterwards.
    Recorded().get().push_back(std::move(call));
}

void YandexAnalyticsController::StageStart(int levelNumber, int levelCount,
                                           const std::string& levelType,
                                           const std::string& gameMode, int stageNumber,
                                           int stageCount) {
    // Differs from a level start by its operation name and the two stage fields.
    Call call;
    call.operation = "StageStart";
    call.levelNumber = levelNumber;
    call.levelCount = levelCount;
    call.levelType = levelType;
    call.gameMode = gameMode;
    call.stageNumber = stageNumber;
    call.stageCount = stageCount;
    Recorded().get().push_back(std::move(call));
}

void YandexAnalyticsController::StageFinish(int levelNumber, const std::string& result, int time,
                                            int progress, int levelCount,
                                            const std::string& levelType,
                                            const std::string& gameMode, int stageNumber,
                                            int stageCount, int continueNumber) {
    // Takes no skin name, so skinName stays empty, and it alone sets continueNumber.
    Call call;
    call.operation = "StageFinish";
    call.levelNumber = levelNumber;
    call.result = result;
    call.time = time;
    call.progress = progress;
    call.levelCount = levelCount;
    call.levelType = levelType;
    call.gameMode = gameMode;
    call.stageNumber = stageNumber;
    call.stageCount = stageCount;
    call.continueNumber = continueNumber;
    Recorded().get().push_back(std::move(call));
}

// The reference follows the live list, so a caller that needs a snapshot across later events or
// ClearCalls must copy it.
const std::vector<YandexAnalyticsController::Call>& YandexAnalyticsController::Calls() {
    return Recorded().get();
}

void YandexAnalyticsController::ClearCalls() {
    Recorded().get().clear();
}
