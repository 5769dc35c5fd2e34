#pragma once
// The level scene's UI on real content: the whole engine on a fake clock with the headless
// renderer, the UI, input and silent audio; the game's set-up (GameTestEngine); a save
// record and the texts loaded as after the boot. Buttons are pressed through the event system like
// a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTypes.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameActions.h"
#include "foundation/localization/LanguageController.h"
#include "foundation/save/UserPreferences.h"
#include "foundation/ui/LoadingCanvasController.h"
#include "services/ads/AdsController.h"
#include "tests/level/data/LevelTestSupport.h"

class LevelUiTest : public LevelTest {
protected:
    LevelUiTest() {
        Input::Reset();
        Screen::SetResolution(540, 960);
        Screen::ClearSafeArea();
        InstallInput(engine.engine());
        render = InstallRenderer(engine.engine());
        InstallUi(engine.engine());
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Spawn("Prefabs/Audio/AudioController");
        // What the boot makes before any level: the save record and the texts.
        UserPreferences::instance();
        LanguageController::instance();
        engine.Step();
    }
    ~LevelUiTest() override {
        if (!expectErrors) {
            EXPECT_EQ(engine.logs().Count(LogLevel::Error), 0) << engine.logs().Dump();
        }
        Screen::ClearSafeArea();
    }

    static GameObject* Spawn(const std::string& templatePath) {
        std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>(templatePath);
        EXPECT_TRUE(prefab) << templatePath;
        return prefab ? Instantiate(prefab) : nullptr;
    }
    template <class T>
    static T* Find(GameObject* root, const std::string& name) {
        for (T* c : root->GetComponentsInChildren<T>(true))
            if (c->gameObject()->name() == name) return c;
        ADD_FAILURE() << "no " << name << " below " << root->name();
        return nullptr;
    }

    // A finger pressed and lifted on the middle of the element.
    void Tap(Component* element) {
        ASSERT_TRUE(element);
        Rect r = element->GetComponent<RectTransform>()->worldRect();
        Vector2 p{r.x + r.width / 2, r.y + r.height / 2};
        Input::InjectPointerDown(p);
        engine.Step();
        Input::InjectPointerUp(p);
        engine.Step();
    }
    // Esc, the device's back button.
    void PressBack() {
        Input::InjectKeyDown(KeyCode::Escape);
        engine.Step();
        Input::InjectKeyUp(KeyCode::Escape);
        engine.Step();
    }

    static SilentAudioBackend& Audio() {
        return static_cast<SilentAudioBackend&>(AudioModule::Current()->backend());
    }
    // The clips started since the last call, by name.
    static std::vector<std::string> TakePlayed() {
        std::vector<std::string> names;
        for (const PlayedSound& s : Audio().played()) names.push_back(s.clip);
        Audio().ClearPlayed();
        return names;
    }
    static PlayerData& Save() { return UserPreferences::instance()->playerData; }
    // Progress entries 1 to unlockedUpTo, all won with 3 stars; the next ones locked.
    static std::string Entries(int unlockedUpTo) {
        std::string text = R"({"LevelsCompleted":[)";
        for (int id = 1; id <= unlockedUpTo; ++id) {
            if (id > 1) text += ",";
            text += R"({"absoluteLevelId":)" + std::to_string(id) +
                    R"(,"levelScore":3,"isLocked":false})";
        }
        return text + "]}";
    }

    // Counts raises of a hub subject while the test runs.
    struct Counter {
        int count = 0;
        void Add() { ++count; }
    };
    static void Count(Observable::Subject<>& subject, Counter& counter) {
        subject.Register(Observable::Subject<>::Observer([&counter] { counter.Add(); }));
    }

    RenderModule* render = nullptr;
    // Set by a test that provokes errors on purpose; otherwise any error logged fails it.
    bool expectErrors = false;
};
