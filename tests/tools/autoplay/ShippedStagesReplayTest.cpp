// Every shipped stage wins by its recorded solution, replayed headless from a fresh start; a
// stage without one, or whose solution no longer wins, fails with the stage's name. A broken
// copy of the content shows that the failures are seen and named.
#include "tests/tools/autoplay/ShippedStagesReplayTest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "level/solutions/LevelSolution.h"
#include "tests/tools/autoplay/AssetsCopy.h"
#include "tests/tools/autoplay/TemplateTypes.h"
#include "tools/autoplay/Replay.h"
#include "tools/autoplay/StageId.h"

namespace {

class StageReplay : public testing::Test {
public:
    explicit StageReplay(StageId stage) : stage_(stage) {}
    void TestBody() override {
        if (IsEmptyPlaceholder())
            GTEST_SKIP() << stage_.Name() << " is an empty placeholder: no hero, nothing to play";
        ReplayReport report = ReplayStage(stage_);
        EXPECT_TRUE(report.ok) << report.failure << "\n  record it again: zq_autoplay solve "
                               << stage_.Name();
    }

private:
    // A stage still waiting for its content places no hero input at all.
    bool IsEmptyPlaceholder() const {
        for (const ShippedStage& s : ListShippedStages()) {
            if (!(s.id == stage_)) continue;
            const std::set<std::string> types = TypesPlacedBy(s.levelPath);
            return !types.count("DirectionInput") && !types.count("ThrowingInput") &&
                   !types.count("ThrowInputTutorial") && !types.count("ProjectileShooter");
        }
        return false;
    }

    StageId stage_;
};

// The first stage of the first age with its first enemy shut in a vault of walls: out of reach.
void WallInFirstEnemy(const AssetsCopy& copy, const std::string& levelPath) {
    nlohmann::ordered_json level = copy.Read(levelPath);
    ASSERT_TRUE(level.is_object());
    for (auto& child : level["children"]) {
        const std::string from = child.value("template", "");
        if (from.find("Enem") == std::string::npos) continue;
        ASSERT_TRUE(child.contains("position"));
        const float x = child["position"][0], y = child["position"][1];
        auto wall = [](const char* name, float wx, float wy, float w, float h) {
            return nlohmann::ordered_json{{"name", name},
                                          {"position", {wx, wy}},
                                          {"scale", {w, h}},
                                          {"components", {{{"type", "BoxCollider2D"}}}}};
        };
        level["children"].push_back(wall("VaultLeft", x - 1.2f, y + 2, 0.6f, 6));
        level["children"].push_back(wall("VaultRight", x + 1.2f, y + 2, 0.6f, 6));
        level["children"].push_back(wall("VaultRoof", x, y + 4.8f, 3, 0.6f));
        copy.Write(levelPath, level);
        return;
    }
    FAIL() << levelPath << " places no enemy";
}

TEST(ShippedStagesReplay, BrokenStagesAreReportedByName) {
    std::vector<ShippedStage> stages = ListShippedStages();
    ASSERT_GE(stages.size(), 2u);
    AssetsCopy copy;
    WallInFirstEnemy(copy, stages[0].levelPath);
    std::filesystem::remove(copy.Resource(stages[1].solutionPath));

    ReplayReport walled = ReplayStage(stages[0].id, copy.path());
    EXPECT_FALSE(walled.ok);
    EXPECT_EQ(walled.failure.rfind(stages[0].id.Name() + ": ", 0), 0u) << walled.failure;
    EXPECT_NE(walled.failure.find("no longer wins"), std::string::npos) << walled.failure;

    ReplayReport unsolved = ReplayStage(stages[1].id, copy.path());
    EXPECT_FALSE(unsolved.ok);
    EXPECT_EQ(unsolved.failure, stages[1].id.Name() + ": no recorded solution");

    // The untouched stages of the copy still win.
    if (stages.size() > 2) {
        EXPECT_TRUE(ReplayStage(stages[2].id, copy.path()).ok);
    }
}

}  // namespace

void RegisterShippedStageReplays() {
    for (const ShippedStage& stage : ListShippedStages()) {
        const StageId id = stage.id;
        testing::RegisterTest("ShippedStages", ("Replay/" + id.Token()).c_str(), nullptr, nullptr,
                              __FILE__, __LINE__,
                              [id]() -> testing::Test* { return new StageReplay(id); });
    }
}
