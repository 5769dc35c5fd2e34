#pragma once
// The level controller in the level scene "GameRoom" on the game's own content: the real stages
// of the first Prehistory world, the HUD, the end panels, the curtain, the save file and the
// progress files in a temporary data folder. Deaths are real: the level's enemies die through
// their bodies, as a spike or a saw kills them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/npc/EnemyController.h"
#include "content/npc/NPCEntity.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/platform/FileSystem.h"
#include "foundation/globals/Globals.h"
#include "foundation/save/DES.h"
#include "level/controller/GameController.h"
#include "level/data/GameModeDataManager.h"
#include "level/hud/GameRoomUIController.h"
#include "level/hud/UI_BulletsList.h"
#include "level/input/DirectionInput.h"
#include "level/panels/EndPanelsFactory.h"
#include "level/panels/UI_LosePanel.h"
#include "level/panels/UI_WinPanel.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/YandexAnalyticsController.h"
#include "tests/level/LevelUiTestSupport.h"

using CustomAnalytics::AnalyticsController;

class ControllerTest : public LevelUiTest {
protected:
    // With testStages, Prehistory is three worlds of three stages laid for these tests instead of
    // the shipped worlds (two enemies a stage in the first world, three shots each but one for
    // the second stage, the others empty), so that the controller's rules are tested apart from
    // the content.
    explicit ControllerTest(bool testStages = true) {
        if (testStages) {
            testAge = MakeAge(GameMode::Prehistory, "Levels/TestStages/", {3, 3, 3});
            testAge->worldsData[0].levels[1].extraBulletsCount = 0;  // the second: one shot
            for (WorldData& world : testAge->worldsData)
                world.worldName = "World_Prehistory_" + std::to_string(world.worldId);
            GameModeDataManager* ages = GameModeDataManager::instance();
            // The shipped age's look, so that the stages are dressed as the game dresses them.
            if (auto* shipped =
                    dynamic_cast<BaseGameModeData*>(ages->GetGameModeData(GameMode::Prehistory)))
                testAge->worldVisuals = shipped->worldVisuals;
            UseAges({testAge.get(), ages->GetGameModeData(GameMode::MiddleAge)});
        }
        AnalyticsController::ClearCalls();
        YandexAnalyticsController::ClearCalls();
        Globals::UseBullets = true;
        GameActions::OnInputEnableChanged.Register(
            Observable::Subject<bool>::Observer([this](bool on) { inputChanges.push_back(on); }));
        GameActions::OnLevelFinished.Add(Delegate<SinglePlayerGameData, int, int>(
            [this](SinglePlayerGameData data, int left, int stars) {
                finished.push_back(
                    {data.mode, data.levelData ? data.levelData->absoluteLevelId : 0, left, stars});
            }));
    }
    ~ControllerTest() override { Globals::UseBullets = true; }

    struct Finished {
        GameMode mode;
        int absoluteLevelId, bulletsLeft, stars;
        bool operator==(const Finished&) const = default;
    };

    // Opens the level scene on that level directly (no curtain) and returns once it has been
    // created, before its first frame.
    GameController* Load(GameMode mode, std::optional<LevelData> level) {
        Globals::instance()->gameData = SinglePlayerGameData(mode, level);
        Ref<GameController> old = controller;
        SceneManager::LoadScene("GameRoom");
        EXPECT_TRUE(engine.StepUntil([&] {
            return !old && SceneManager::GetActiveScene().name == "GameRoom" &&
                   Object::FindObjectOfType<GameController>();
        }));
        controller = Object::FindObjectOfType<GameController>();
        EXPECT_TRUE(controller);
        return controller;
    }
    // The age's level, optionally with another number of extra shots.
    static LevelData AgeLevel(GameMode mode, int absoluteLevelId, int extraShots = -1) {
        std::optional<LevelData> level =
            GameModeDataManager::instance()->GetGameModeData(mode)->GetLevel(absoluteLevelId);
        EXPECT_TRUE(level) << absoluteLevelId;
        LevelData chosen = level.value_or(LevelData{});
        if (extraShots >= 0) chosen.extraBulletsCount = extraShots;
        return chosen;
    }
    // Loads the level and runs its first frames: the start-up is over and the enemies are in.
    GameController* Play(GameMode mode, int absoluteLevelId, int extraShots = -1) {
        Load(mode, AgeLevel(mode, absoluteLevelId, extraShots));
        engine.Step(2);
        return controller;
    }

    std::vector<EnemyController*> Enemies() const {
        std::vector<EnemyController*> alive;
        for (EnemyController* e : Object::FindObjectsOfType<EnemyController>())
            if (e->entity && !e->entity->IsDead()) alive.push_back(e);
        return alive;
    }
    // A real death: the body falls as a ragdoll and reports it.
    static void Kill(EnemyController* enemy) {
        ASSERT_TRUE(enemy && enemy->entity);
        Vector3 at = enemy->transform()->position();
        enemy->entity->Kill({at.x, at.y + 1}, {0, 0});
    }
    void KillAll() {
        for (EnemyController* e : Enemies()) Kill(e);
    }
    // What the hero's weapon reports for each shot.
    void Shoot() { GameActions::OnPlayerShoot.Rise(Hero() ? Hero()->gameObject() : nullptr); }

    DirectionInput* Hero() const { return Object::FindObjectOfType<DirectionInput>(); }
    bool InputOn() const { return Hero() && Hero()->inputEnabled; }
    UI_BulletsList* Row() const { return controller->GameRoomUI()->Bullets(); }
    int BulletsLeft() const { return Row()->BulletsLeft(); }
    static UI_LosePanel* LosePanel() { return Object::FindObjectOfType<UI_LosePanel>(); }
    static UI_WinPanel* WinPanel() { return Object::FindObjectOfType<UI_WinPanel>(); }
    static int PlayingLevel() {
        const SinglePlayerGameData& data = Globals::instance()->gameData;
        return data.levelData ? data.levelData->absoluteLevelId : 0;
    }
    // Runs frames until a new level scene has replaced this one behind the curtain.
    bool WaitForReload(double maxSeconds = 4) {
        Ref<GameController> old = controller;
        bool reloaded = engine.StepUntil(
            [&] {
                GameController* now = Object::FindObjectOfType<GameController>();
                return !old && now && SceneManager::GetActiveScene().name == "GameRoom";
            },
            maxSeconds);
        controller = Object::FindObjectOfType<GameController>();
        return reloaded;
    }

    // The save file as written, deciphered.
    nlohmann::json SavedRecord() const {
        auto raw = FileSystem::ReadFile((engine.dataDir() / "userPreferences.dat").string());
        if (!raw) return nullptr;
        auto text = DES::DecryptFromBase64(*raw, UserPreferences::DESKey());
        return text ? nlohmann::json::parse(*text, nullptr, false) : nullptr;
    }
    static int StoredCoins(GameMode mode) { return Save().moneyStorage.GetStorage(mode).money; }
    static int Kills(GameMode mode) {
        for (const KilledBufforKeyValuePair& entry : Save().enemiesKilled)
            if (entry.mode == mode) return entry.enemiesKilled;
        return -1;
    }
    static std::vector<std::string> YandexOperations() {
        std::vector<std::string> names;
        for (const auto& call : YandexAnalyticsController::Calls())
            names.push_back(call.operation + (call.result.empty() ? "" : " " + call.result));
        return names;
    }
    static std::vector<std::string> LevelOutcomes() {
        std::vector<std::string> names;
        for (const auto& call : AnalyticsController::Calls()) names.push_back(call.operation);
        return names;
    }

    std::shared_ptr<GameModeData> testAge;
    GameController* controller = nullptr;
    std::vector<bool> inputChanges;
    std::vector<Finished> finished;
};
