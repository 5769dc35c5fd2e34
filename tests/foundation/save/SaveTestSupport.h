#pragma once
// A fresh save-data world per test: engine (and with it the hub), data folder, singletons,
// Play Games, keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/FileSystem.h"
#include "foundation/events/GameActions.h"
#include "foundation/framework/Singleton.h"
#include "foundation/save/DES.h"
#include "foundation/save/SaveKeys.h"
#include "foundation/save/UserPreferences.h"
#include "platform/playgames/PlayGamesPlatform.h"
#include "tests/support/GameTestEngine.h"

class SaveTest : public ::testing::Test {
protected:
    SaveTest() {
        unsetenv("ZQ_SAVE_KEY");
        unsetenv("ZQ_FILE_KEY");
        SaveKeys::Reload();
        SingletonRegistry::ResetAllForTests();
        PlayGamesPlatform::Instance().Reset();
        FileSystem::SetWriteFaultHook({});
    }

    ~SaveTest() override {
        FileSystem::SetWriteFaultHook({});
        PlayGamesPlatform::Instance().Reset();
    }

    void TearDown() override {
        // The keys are secrets: no log line may show them.
        for (const auto& line : engine.logs().lines()) {
            for (const std::string& key : {SaveKeys::DESKey(), SaveKeys::FileKey()}) {
                if (!key.empty()) {
                    EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
                }
            }
        }
    }

    std::string SavePath() const { return (engine.dataDir() / "userPreferences.dat").string(); }

    void WriteSaveFile(const std::string& raw) const {
        std::ofstream(SavePath(), std::ios::binary) << raw;
    }
    void WriteSaveJson(const std::string& json) const {
        WriteSaveFile(DES::EncryptToBase64(json, UserPreferences::DESKey()));
    }
    std::string SavedJson() const {
        auto raw = FileSystem::ReadFile(SavePath());
        if (!raw) return "<no file>";
        return DES::DecryptFromBase64(*raw, UserPreferences::DESKey()).value_or("<undecipherable>");
    }

    // The singleton as the boot makes it, after its first frame has read the file.
    UserPreferences* Started() {
        UserPreferences* preferences = UserPreferences::instance();
        engine.Step();
        return preferences;
    }

    GameTestEngine engine;
};
