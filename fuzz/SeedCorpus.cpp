// Writes the seed corpus of every harness: files the game writes, made by the game's own code,
// and the content of an assets folder. Run as: fuzz_seeds OUT_FOLDER [ASSETS_FOLDER]
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/data/JsonUtility.h"
#include "foundation/save/DES.h"
#include "foundation/save/EncryptedFile.h"
#include "foundation/save/UserPreferences.h"
#include "fuzz/FuzzSupport.h"
#include "level/progress/LevelProgress.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes each seed to its own file in a folder named after the harness. One counter serves all the
// folders, so the numbers within a folder have gaps: the first record becomes save_json/seed-0,
// save_file/seed-1, base64/seed-2 and cipher/seed-3. A rerun into the same folder overwrites files
// of the same name.
class Corpus {
public:
    explicit Corpus(fs::path root) : root_(std::move(root)) {}
    void Add(const std::string& harness, const std::string& seed) {
        const fs::path folder = root_ / harness;
        fs::create_directories(folder);
        std::ofstream(folder / ("seed-" + std::to_string(count_++)), std::ios::binary) << seed;
    }
    int count() const { return count_; }

private:
    fs::path root_;
    int count_ = 0;
};

// Returns one untouched record for the default values and one filled with awkward ones, so that
// mutations start close to the edge cases.
std::vector<PlayerData> Records() {
    PlayerData fresh;
    PlayerData played;
    played.music = false;
    played.gameRuns = INT_MAX;
    played.money = 123456;
    // The quotes and the newline have to be escaped in JSON, and the ë takes more than one byte in
    // UTF-8.
    played.playerName = "Zoë \"Quill\"\n";
    played.saveDate = "12/31/2024 23:59:59";
    played.totalPlayTime = SerializableTimeSpan(INT_MAX, 59, 50);
    played.moneyStorage.AddMoney(GameMode::Prehistory, 40);
    // This storage starts at the top of the int range, so adding even one more coin would go past
    // it.
    played.moneyStorage.AddMoney(GameMode::MiddleAge, INT_MAX);
    AchievementSaveData achievement;
    achievement.GPGSId = "CgkIrzLdNqXhEAIQCQ";
    achievement.completionValue = 0.1f;
    achievement.valueNeededToUnlock = 3e38f;
    // The same achievement appears twice, which gives the readers a duplicate id to deal with.
    played.achievements = {achievement, achievement};
    played.cabinets.push_back({true, false, {"CgkIrzLdNqXhEAIQCQ", ""}});
    played.unlockedSkinsIds = {"hat", "cape"};
    played.equipedSkinId = "hat";
    played.visitedBonusLevelIDs = {1, -1, INT_MAX};
    played.enemiesKilled[1].enemiesKilled = INT_MIN;
    return {fresh, played};
}

// Two short lists in order and a third that is out of order and has gaps: 5, 1, INT_MAX.
std::vector<LvlStatusListSerializable> Progress() {
    LvlStatusListSerializable prehistory, middleAge, far;
    prehistory.LevelsCompleted = {LevelProgress(1, 3), LevelProgress(2, 0)};
    middleAge.LevelsCompleted = {LevelProgress(1, true)};
    far.LevelsCompleted = {LevelProgress(5, 2), LevelProgress(1, 3), LevelProgress(INT_MAX, true)};
    return {prehistory, middleAge, far};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT_FOLDER [ASSETS_FOLDER]\n");
        return 2;
    }
    fuzz::SetUp();
    Corpus corpus(argv[1]);
    const fs::path assets = argc > 2 ? fs::path(argv[2]) : fs::path(DefaultAssetsDir());

    // Collects every JSON text met on the way, from records, progress lists and assets, because
    // the two general JSON harnesses at the end take them all.
    std::vector<std::string> json;
    for (const PlayerData& record : Records()) {
        const std::string text = JsonUtility::ToJson(record);
        const std::string file = DES::EncryptToBase64(text, UserPreferences::DESKey());
        json.push_back(text);
        corpus.Add("save_json", text);
        corpus.Add("save_file", file);
        corpus.Add("base64", file);
        corpus.Add("cipher", text);
        // The cipher harness gets the plain text and also the raw enciphered bytes, which are the
        // file without its base64 layer. If the decoding fails, that seed is left out.
        if (auto bytes = DES::FromBase64(file))
            corpus.Add("cipher", {bytes->begin(), bytes->end()});
    }
    for (const LvlStatusListSerializable& progress : Progress()) {
        const std::string text = JsonUtility::ToJson(progress);
        // Progress files use the key of EncryptedFile, not the one save files use; with the wrong
        // key the seed would not decipher in its harness.
        const std::string file = DES::EncryptToBase64(text, EncryptedFile::KEY());
        json.push_back(text);
        // Both forms go to one harness because it reads its input both as plain text and as an
        // enciphered file.
        corpus.Add("progress_file", text);
        corpus.Add("progress_file", file);
        corpus.Add("base64", file);
    }
    // The walk does not enter linked folders. A missing assets folder throws here, after the
    // record and progress seeds are already written.
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext == ".json") {
            const std::string text = ReadAll(entry.path());
            json.push_back(text);
            corpus.Add("content", text);
        } else if (ext == ".txt" || ext == ".ini") {
            corpus.Add("ini", ReadAll(entry.path()));
        }
    }
    for (const std::string& text : json) {
        corpus.Add("json_utility", text);
        corpus.Add("json_reader", text);
    }
    std::printf("%d seeds in %s\n", corpus.count(), argv[1]);
    return 0;
}
