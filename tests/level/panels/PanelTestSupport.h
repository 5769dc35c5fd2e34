#pragma once
// The level scene as the game loads it ("GameRoom": the HUD, the end-panel factory, the audio
// controller), for the panels' tests.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/FileSystem.h"
#include "foundation/save/DES.h"
#include "level/hud/GameRoomUIController.h"
#include "level/panels/EndPanelsFactory.h"
#include "tests/level/LevelUiTestSupport.h"

class LevelSceneTest : public LevelUiTest {
protected:
    // Loads the level scene; progress files written before this are the player's progress.
    void LoadLevelScene(const std::string& scene = "GameRoom") {
        SceneManager::LoadScene(scene);
        ASSERT_TRUE(engine.StepUntil([&] { return SceneManager::GetActiveScene().name == scene; }));
        // The scene's first frame.
        engine.Step();
        factory = Object::FindObjectOfType<EndPanelsFactory>();
        hud = Object::FindObjectOfType<GameRoomUIController>();
    }
    static float MixerDb(const char* parameter) {
        float value = 1;
        AudioController::instance->audioMixer->GetFloat(parameter, value);
        return value;
    }
    // The save file as written, deciphered.
    nlohmann::json SavedRecord() const {
        auto raw = FileSystem::ReadFile((engine.dataDir() / "userPreferences.dat").string());
        if (!raw) return nullptr;
        auto text = DES::DecryptFromBase64(*raw, UserPreferences::DESKey());
        return text ? nlohmann::json::parse(*text, nullptr, false) : nullptr;
    }
    static constexpr const char* kPrehistoryDefault =
        R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":false}]})";
    static constexpr const char* kMiddleAgeDefault =
        R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":0,"isLocked":true}]})";

    EndPanelsFactory* factory = nullptr;
    GameRoomUIController* hud = nullptr;
};
