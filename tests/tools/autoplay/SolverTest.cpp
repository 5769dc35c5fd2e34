// The search finds winning shots on a stage it has never seen, and what it writes replays.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/autoplay/AssetsCopy.h"
#include "tools/autoplay/Replay.h"
#include "tools/autoplay/SolutionFile.h"
#include "tools/autoplay/Solver.h"

namespace {

TEST(Solver, SolvesTheFirstStageAndItsFileReplays) {
    AssetsCopy copy;
    std::vector<ShippedStage> stages = ListShippedStages(copy.path());
    ASSERT_FALSE(stages.empty());
    const ShippedStage& stage = stages.front();
    std::filesystem::remove(copy.Resource(stage.solutionPath));

    SolveOptions options;
    options.assetsDir = copy.path();
    options.timeLimitSeconds = 240;
    SolveResult result = SolveStage(stage.id, options);
    ASSERT_TRUE(result.found) << result.failure;
    EXPECT_TRUE(result.outcome.won);
    EXPECT_GE(result.outcome.stars, 1);
    EXPECT_LE(static_cast<int>(result.shots.size()), stage.shots);

    std::string error;
    ASSERT_TRUE(WriteSolutionFile(copy.Resource(stage.solutionPath), options.seed,
                                  result.outcome.stars, result.shots, error))
        << error;
    ReplayReport replay = ReplayStage(stage.id, copy.path());
    EXPECT_TRUE(replay.ok) << replay.failure;
    EXPECT_EQ(replay.outcome.stars, result.outcome.stars);
}

TEST(Solver, AStageOutOfReachIsGivenUpOnWithItsName) {
    AssetsCopy copy;
    std::vector<ShippedStage> stages = ListShippedStages(copy.path());
    ASSERT_FALSE(stages.empty());
    // No hero: nothing to aim with.
    nlohmann::ordered_json level = copy.Read(stages[0].levelPath);
    auto& children = level["children"];
    for (auto it = children.begin(); it != children.end();) {
        const std::string from = it->value("template", "");
        it = from.find("Hero") != std::string::npos ? children.erase(it) : it + 1;
    }
    copy.Write(stages[0].levelPath, level);
    SolveOptions options;
    options.assetsDir = copy.path();
    options.timeLimitSeconds = 30;
    SolveResult result = SolveStage(stages[0].id, options);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.failure.rfind(stages[0].id.Name() + ": ", 0), 0u) << result.failure;
}

}  // namespace
