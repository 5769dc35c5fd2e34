// Loading and saving a full-grown save record: 80 achievements, 10 cabinets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/JsonUtility.h"
#include "engine/platform/DataFolder.h"
#include "foundation/framework/Singleton.h"
#include "foundation/save/DES.h"
#include "foundation/save/UserPreferences.h"

namespace {
// The record comes out the same on each call, with no random or clock input, so the benchmarks
// here can be compared. Achievements are filled first because the cabinets copy ids out of that
// list.
PlayerData GrownRecord() {
    PlayerData data;
    for (int i = 0; i < 80; ++i) {
        AchievementSaveData a;
        a.GPGSName = "achievement_number_" + std::to_string(i);
        // Starting at 10 keeps the suffix at two digits, 10 to 89 for the 80 entries, so the ids
        // differ but share one length.
        a.GPGSId = "CgkIrzLdNqXhEAIQ" + std::to_string(10 + i);
        a.revealed = i % 3 != 0;
        // Runs from 0 to about 29.2 and passes the needed 25 at i = 68, so the last twelve entries
        // lie above their goal.
        a.completionValue = static_cast<float>(i) * 0.37f;
        a.valueNeededToUnlock = 25;
        a.isRewardClaimed = i % 4 == 0;
        a.lastSaved = "08/25/2026 13:00:00";
        data.achievements.push_back(a);
    }
    // Cabinet c takes achievements c * 8 to c * 8 + 7; the last one takes 72 to 79, which uses up
    // the 80 exactly. Raising either count without adding achievements would index past the end.
    for (int c = 0; c < 10; ++c) {
        CabinetSaveData cabinet;
        cabinet.isCurrent = c == 9;
        cabinet.isCompleted = c < 9;
        for (int t = 0; t < 8; ++t)
            cabinet.achievementGPGSIds.push_back(data.achievements[c * 8 + t].GPGSId);
        data.cabinets.push_back(cabinet);
    }
    for (int s = 0; s < 20; ++s) data.unlockedSkinsIds.push_back("skin_" + std::to_string(s));
    data.moneyStorage.AddMoney(GameMode::Prehistory, 60);
    data.moneyStorage.AddMoney(GameMode::MiddleAge, 40);
    data.totalPlayTime = SerializableTimeSpan(12, 34, 50);
    return data;
}

// An engine, a data folder of its own and the save-data singleton holding the grown record.
struct SaveWorld {
    // The folder is set before the first Save, so the file lands in the temporary directory. That
    // first Save also gives BM_LoadFile something to read.
    SaveWorld() : folder(std::filesystem::temp_directory_path() / "zq-save-bench") {
        std::filesystem::create_directories(folder);
        DataFolder::SetPath(folder.string());
        Log::SetConsoleEnabled(false);
        engine = std::make_unique<EngineCore>(clock);
        SingletonRegistry::ResetAllForTests();
        preferences = UserPreferences::instance();
        preferences->playerData = GrownRecord();
        preferences->Save();
    }
    // The folder is deleted last, once the engine and the singletons that use it have been dealt
    // with.
    ~SaveWorld() {
        engine.reset();
        SingletonRegistry::ResetAllForTests();
        std::filesystem::remove_all(folder);
        Log::SetConsoleEnabled(true);
    }

    std::filesystem::path folder;
    FakeClock clock;
    std::unique_ptr<EngineCore> engine;
    UserPreferences* preferences = nullptr;
};

void BM_SaveFile(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) world.preferences->Save();
    // Read after the loop while world still holds the folder; file_size throws if the file is
    // missing.
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(world.preferences->FilePath()));
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFile(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) {
        // No engine step follows, so the timing covers just the part of Load that runs within this
        // call.
        world.preferences->StartCoroutine(world.preferences->Load());
        benchmark::DoNotOptimize(world.preferences->playerData.achievements.size());
    }
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMicrosecond);

void BM_RecordToJson(benchmark::State& state) {
    const PlayerData data = GrownRecord();
    for (auto _ : state) benchmark::DoNotOptimize(JsonUtility::ToJson(data));
}
BENCHMARK(BM_RecordToJson)->Unit(benchmark::kMicrosecond);

void BM_RecordFromJson(benchmark::State& state) {
    const std::string json = JsonUtility::ToJson(GrownRecord());
    for (auto _ : state) {
        // A fresh record per pass keeps earlier lists out of the parse; making and destroying it
        // is part of the measured time.
        PlayerData data;
        benchmark::DoNotOptimize(JsonUtility::FromJson(json, data));
    }
}
BENCHMARK(BM_RecordFromJson)->Unit(benchmark::kMicrosecond);

void BM_EncryptToBase64(benchmark::State& state) {
    const std::string json = JsonUtility::ToJson(GrownRecord());
    for (auto _ : state) benchmark::DoNotOptimize(DES::EncryptToBase64(json, "BenchKey"));
    // Throughput counts the plain JSON bytes, not the longer Base64 text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_EncryptToBase64)->Unit(benchmark::kMicrosecond);

void BM_DecryptFromBase64(benchmark::State& state) {
    // Enciphered once outside the loop, with the same eight-character key that the loop deciphers
    // with.
    const std::string text = DES::EncryptToBase64(JsonUtility::ToJson(GrownRecord()), "BenchKey");
    for (auto _ : state) benchmark::DoNotOptimize(DES::DecryptFromBase64(text, "BenchKey"));
}
BENCHMARK(BM_DecryptFromBase64)->Unit(benchmark::kMicrosecond);
}  // namespace
