// The whole road of one shot on a first start: the boot opens Prehistory level 1, a drag fires
// the hero's gun, the bullet kills the enemies into ragdolls, the stage is won with stars, the
// files hold them, and the next stage comes in behind the curtain.
#include <string>

#include "content/projectiles/BulletBehaviour.h"
#include "level/progress/GameProgress.h"
#include "tests/level/controller/ControllerTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

TEST_F(ControllerTest, AFreshStartPlaysTheFirstStageToTheNextOne) {
    ASSERT_FALSE(std::filesystem::exists(engine.dataDir() / "pgrs_1.bin"));
    std::vector<std::string> announced;
    LoadingCanvasController::OnSceneChange.Add(
        Delegate<std::string>([&](std::string scene) { announced.push_back(scene); }));
    bool aimable = false;
    GameActions::OnInputEnableChanged.Register(
        Observable::Subject<bool>::Observer([&](bool on) { aimable = on; }));

    SceneManager::LoadScene("Boot");
    ASSERT_TRUE(engine.StepUntil([&] {
        return SceneManager::GetActiveScene().name == "GameRoom" && aimable;
    })) << engine.logs().Dump();
    controller = Object::FindObjectOfType<GameController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->gameData.mode, GameMode::Prehistory);
    EXPECT_EQ(controller->CurrentLevelID(), 1);
    EXPECT_EQ(announced, std::vector<std::string>{"GameRoom"});
    std::vector<EnemyController*> enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    // The curtain lifts before the player's finger comes down.
    engine.StepSeconds(1.2);

    // Aim at the enemies' chests, level with the gun, and let go.
    PointerDriver pointer(engine);
    const Vector3 chest = enemies.front()->transform()->position() + Vector3{0, 1.2f, 0};
    const Vector3 muzzle = Hero()->AimPosition();
    pointer.Drag({muzzle.x + 2, muzzle.y}, {chest.x, muzzle.y}, 6);
    EXPECT_EQ(BulletsLeft(), 2) << "the shot was counted";
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 1) << "and a bullet flies";

    ASSERT_TRUE(engine.StepUntil([&] { return Enemies().empty(); }, 2)) << "the bullet kills";
    int ragdolls = 0;
    for (Ragdoll2D* r : Object::FindObjectsOfType<Ragdoll2D>())
        if (r->gameObject()->name().rfind("Enemy", 0) == 0 && r->RagdollEnabled()) ++ragdolls;
    EXPECT_EQ(ragdolls, 2) << "both fell as ragdolls";
    ASSERT_TRUE(engine.StepUntil([&] { return !finished.empty(); }, 3));
    EXPECT_EQ(finished, (std::vector<Finished>{{GameMode::Prehistory, 1, 2, 2}}));

    EXPECT_EQ(ProgressText(GameMode::Prehistory),
              R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":2,"isLocked":false},)"
              R"({"absoluteLevelId":2,"levelScore":0,"isLocked":false}]})");
    nlohmann::json saved = SavedRecord();
    EXPECT_EQ(saved["gameRuns"], 1);
    EXPECT_EQ(saved["levelsCounter"], 1);
    EXPECT_EQ(saved["moneyStorage"]["moneyStorages"][0]["money"], 40);
    EXPECT_EQ(saved["enemiesKilled"][0]["enemiesKilled"], 2);

    ASSERT_TRUE(WaitForReload());
    EXPECT_EQ(announced, (std::vector<std::string>{"GameRoom", "GameRoom"}));
    EXPECT_EQ(controller->CurrentLevelID(), 2);
    EXPECT_EQ(Enemies().size(), 2u);
}

}  // namespace
