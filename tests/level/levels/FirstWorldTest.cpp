// The first world played as a new player plays it, by mouse from the boot: one enemy a stage,
// each shot a lesson in aiming (straight ahead, up to a ledge, off the ceiling over a wall), the
// win panel at the world's end and its button into the next world.
#include <string>

#include "engine/ui/Button.h"
#include "level/panels/UI_WinPanel.h"
#include "tests/level/controller/ControllerTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

constexpr float kCeiling = 7.3f;  // the underside of every room's ceiling

class FirstWorldTest : public ControllerTest {
protected:
    FirstWorldTest() : ControllerTest(false) {}
    // Waits for the stage to take input, then fires along the line from the muzzle to target.
    void ShootAt(Vector2 target) {
        ASSERT_TRUE(engine.StepUntil([&] { return InputOn(); }, 5)) << engine.logs().Dump();
        engine.StepSeconds(1.2);  // the curtain lifts before the finger comes down
        const Vector3 muzzle = Hero()->AimPosition();
        PointerDriver pointer(engine);
        pointer.Drag({muzzle.x + 1, muzzle.y}, target, 6);
    }
    // The chest of the stage's one enemy.
    Vector2 EnemyChest() {
        std::vector<EnemyController*> enemies = Enemies();
        EXPECT_EQ(enemies.size(), 1u) << "the first world has one enemy a stage";
        if (enemies.empty()) return {0, 0};
        Vector3 feet = enemies.front()->transform()->position();
        return {feet.x, feet.y + 1.2f};
    }
    bool Won(int absoluteLevelId) {
        return engine.StepUntil(
            [&] { return !finished.empty() && finished.back().absoluteLevelId == absoluteLevelId; },
            6);
    }
};

TEST_F(FirstWorldTest, ANewPlayerWinsTheFirstWorldByMouseAndEntersTheSecond) {
    SceneManager::LoadScene("Boot");
    ASSERT_TRUE(engine.StepUntil([&] {
        controller = Object::FindObjectOfType<GameController>();
        return controller && SceneManager::GetActiveScene().name == "GameRoom";
    })) << engine.logs().Dump();
    ASSERT_EQ(controller->CurrentLevelID(), 1);

    // Straight ahead.
    ShootAt(EnemyChest());
    ASSERT_TRUE(Won(1)) << engine.logs().Dump();
    EXPECT_EQ(finished.back().stars, 3) << "one shot of four";
    ASSERT_TRUE(WaitForReload());

    // Up to the ledge.
    ASSERT_EQ(controller->CurrentLevelID(), 2);
    ShootAt(EnemyChest());
    ASSERT_TRUE(Won(2)) << engine.logs().Dump();
    ASSERT_TRUE(WaitForReload());

    // The wall is in the way: the bullet goes off the ceiling, aimed at the enemy's mirror image.
    ASSERT_EQ(controller->CurrentLevelID(), 3);
    const Vector2 chest = EnemyChest();
    ShootAt({chest.x, 2 * kCeiling - chest.y});
    ASSERT_TRUE(Won(3)) << engine.logs().Dump();

    // The world's end: the win panel, and its button leads into the second world.
    UI_WinPanel* panel = nullptr;
    ASSERT_TRUE(engine.StepUntil([&] { return (panel = WinPanel()) != nullptr; }, 4));
    ASSERT_TRUE(engine.StepUntil(
        [&] { return panel->NextButton && panel->NextButton->gameObject()->activeInHierarchy(); },
        6));
    engine.StepSeconds(1);
    Tap(panel->NextButton.get());
    ASSERT_TRUE(WaitForReload(8)) << engine.logs().Dump();
    EXPECT_EQ(controller->CurrentWorldId(), 2);
    EXPECT_EQ(ProgressText(GameMode::Prehistory).find(R"("absoluteLevelId":3,"levelScore":3)") !=
                  std::string::npos,
              true)
        << ProgressText(GameMode::Prehistory);
}

}  // namespace
