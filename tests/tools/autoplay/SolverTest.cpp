// The search finds winning shots on a stage it has never seen, and what it writes replays.
#include <gtest/gtest.h>

#include <algorithm>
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

// Heroes whose aim is more than a direction, each on a small stage of its own laid over an
// age's first stage: the spear man throws by a drag, so the enemy on a ledge takes a lob of the
// right angle and length; the missile must be steered over a wall too tall to clear with one
// turn to the explosive crate beside the enemy, and dies on touching the wall.
struct HeroStage {
    const char* name;
    const char* age;
    const char* hero;
    std::vector<nlohmann::ordered_json> pieces;
    bool steered;
};

class HeroStages : public testing::TestWithParam<HeroStage> {};

TEST_P(HeroStages, AreSolvedAndTheFileReplays) {
    const HeroStage& c = GetParam();
    AssetsCopy copy;
    std::vector<ShippedStage> stages = ListShippedStages(copy.path());
    auto stage = std::find_if(stages.begin(), stages.end(), [&](const ShippedStage& s) {
        return s.levelPath.rfind(std::string("Levels/") + c.age + "/", 0) == 0;
    });
    ASSERT_NE(stage, stages.end());
    nlohmann::ordered_json level = copy.Read(stage->levelPath);
    auto& children = level["children"];
    children = nlohmann::ordered_json::array(
        {{{"name", "Room"}, {"template", std::string("Prefabs/Level/") + c.age + "/Room"}},
         {{"name", c.hero},
          {"template", std::string("Prefabs/Heroes/") + c.hero},
          {"position", {-3.1, -5.5}}}});
    for (const auto& piece : c.pieces) children.push_back(piece);
    copy.Write(stage->levelPath, level);
    std::filesystem::remove(copy.Resource(stage->solutionPath));

    SolveOptions options;
    options.assetsDir = copy.path();
    options.timeLimitSeconds = 240;
    SolveResult result = SolveStage(stage->id, options);
    ASSERT_TRUE(result.found) << result.failure;
    ASSERT_EQ(result.shots.size(), 1u);
    EXPECT_EQ(!result.shots[0].turns.empty(), c.steered);

    std::string error;
    ASSERT_TRUE(WriteSolutionFile(copy.Resource(stage->solutionPath), options.seed,
                                  result.outcome.stars, result.shots, error))
        << error;
    // A straight shot is written in the short form older files have.
    nlohmann::ordered_json written = copy.Read(stage->solutionPath);
    EXPECT_EQ(written["shots"][0].contains("turns"), c.steered);
    ReplayReport replay = ReplayStage(stage->id, copy.path());
    EXPECT_TRUE(replay.ok) << replay.failure;
    EXPECT_EQ(replay.outcome.stars, result.outcome.stars);
}

nlohmann::ordered_json Piece(const char* name, const char* from, double x, double y,
                             nlohmann::ordered_json scale = nullptr) {
    nlohmann::ordered_json piece{{"name", name}, {"template", from}, {"position", {x, y}}};
    if (!scale.is_null()) piece["scale"] = scale;
    return piece;
}

INSTANTIATE_TEST_SUITE_P(
    Aims, HeroStages,
    testing::Values(
        HeroStage{"SpearManLobsOntoALedge",
                  "Prehistory",
                  "SpearManHero",
                  {Piece("Ledge", "Prefabs/Level/Prehistory/Ledge", 2.4, 0.3, {2.4, 0.4}),
                   Piece("Enemy", "Prefabs/Characters/Enemies/StandardEnemy", 2.4, 0.5)},
                  false},
        HeroStage{"MissileRoundAWallToACrate",
                  "MiddleAge",
                  "MissileHero",
                  {Piece("MissileStick", "Prefabs/Level/MissileStick", 0, 0),
                   Piece("Wall", "Prefabs/Level/MiddleAge/Ledge", 0, -1.5, {0.4, 8}),
                   Piece("Crate", "Prefabs/Props/ExplosionBox", 1.3, -5.02),
                   Piece("Enemy", "Prefabs/Characters/Enemies/StandardEnemy", 2.4, -5.5)},
                  true}),
    [](const testing::TestParamInfo<HeroStage>& info) { return std::string(info.param.name); });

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
