#pragma once
#include <string>
#include <vector>

// Named level and stage events for the AppMetrica service. The reporter that builds and sends
// them is still to come; until then each call is only recorded with its arguments, so that the
// level flow can be checked.
class YandexAnalyticsController {
public:
    YandexAnalyticsController() = delete;

    // One call; the arguments an operation does not take keep their defaults.
    struct Call {
        std::string operation;  // "LevelStart", "StageStart", "LevelFinish", "StageFinish"
        int levelNumber = 0;
        std::string result;
        int time = 0;
        std::string skinName;
        int progress = 0;
        int levelCount = 0;
        std::string levelType;
        std::string gameMode;
        int stageNumber = 0;
        int stageCount = 0;
        int continueNumber = 0;
        bool operator==(const Call&) const = default;
    };

    static void LevelStart(int levelNumber, int levelCount, const std::string& levelType,
                           const std::string& gameMode);
    static void LevelFinish(int levelNumber, const std::string& result, int time,
                            const std::string& skinName, int progress, int levelCount,
                            const std::string& levelType, const std::string& gameMode);
    static void StageStart(int levelNumber, int levelCount, const std::string& levelType,
                           const std::string& gameMode, int stageNumber, int stageCount);
    static void StageFinish(int levelNumber, const std::string& result, int time, int progress,
                            int levelCount, const std::string& levelType,
                            const std::string& gameMode, int stageNumber, int stageCount,
                            int continueNumber);

    // The calls of this engine run, oldest first.
    static const std::vector<Call>& Calls();
    static void ClearCalls();
};
