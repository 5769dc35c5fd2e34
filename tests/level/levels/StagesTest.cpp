// Every shipped stage of both ages, loaded in the real level scene: it comes in cleanly, holds one
// hero and something to win by, and at rest nobody dies and nothing leaves the room.
#include <string>
#include <vector>

#include "content/bosses/IBoss.h"
#include "content/npc/EnemyController.h"
#include "level/input/IAimInput.h"
#include "tests/level/controller/ControllerTestSupport.h"

namespace {

struct Stage {
    GameMode mode;
    int absoluteLevelId;
    std::string name;
};

std::vector<Stage> ShippedStages() {
    std::vector<Stage> stages;
    for (IGameModeData* age : GameModeDataManager::instance()->gameModesData)
        for (const WorldData& world : age->GetWorlds())
            for (const LevelData& level : world.levels)
                stages.push_back({age->GameMode(), level.absoluteLevelId,
                                  std::string(GameModeName(age->GameMode())) + " " +
                                      std::to_string(level.worldId) + "_" +
                                      std::to_string(level.levelId)});
    return stages;
}

// The room's inside, with a margin for bodies that lean on a wall.
bool InsideRoom(Vector3 p) {
    return p.x > -4.6f && p.x < 4.6f && p.y > -6.5f && p.y < 8.f;
}

class StagesTest : public ControllerTest {
protected:
    StagesTest() : ControllerTest(false) {}
};

TEST_F(StagesTest, EveryStageStandsStillUntilTheFirstShot) {
    const std::vector<Stage> stages = ShippedStages();
    ASSERT_EQ(stages.size(), 48u) << "two ages of 8 worlds of 3 stages";
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        engine.logs().Clear();
        finished.clear();
        Play(stage.mode, stage.absoluteLevelId);
        ASSERT_TRUE(controller && controller->level) << stage.name;
        EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0) << engine.logs().Dump();
        EXPECT_EQ(engine.logs().Count(LogLevel::Warning), 0) << engine.logs().Dump();

        std::vector<IAimInput*> heroes;
        for (MonoBehaviour* b : controller->level->GetComponentsInChildren<MonoBehaviour>())
            if (auto* input = dynamic_cast<IAimInput*>(b)) heroes.push_back(input);
        EXPECT_EQ(heroes.size(), 1u) << "one hero to play";
        const int announced = controller->totalEnemies;
        // A staged boss is never announced: its own death report wins.
        EXPECT_TRUE(announced >= 1 || Object::FindObjectOfType<IBoss>())
            << "an enemy or a boss to win by";

        engine.StepSeconds(3);
        EXPECT_FALSE(controller->specialPanelVisible) << "the stage ended by itself";
        EXPECT_EQ(static_cast<int>(controller->spawnedEnemies.size()), announced)
            << "an enemy died before the first shot";
        for (EnemyController* enemy : Object::FindObjectsOfType<EnemyController>())
            EXPECT_TRUE(InsideRoom(enemy->transform()->position()))
                << enemy->gameObject()->name() << " left the room";
    }
}

}  // namespace
