/*
 * Keeps one age's level entries in memory and mirrors them to an encrypted JSON file. Lookups go
 * through GetLevelStatus, which adds an entry for an unknown level, so even a question such as
 * IsUnlocked can grow the list. CompleteLvl, Unlock and the default progress save at once, while
 * SetLevelScore and UnlockLevel change memory only and leave saving to the caller.
 */
#include "level/progress/GameModeProgress.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonUtility.h"
#include "engine/platform/FileSystem.h"
#include "foundation/save/DES.h"
#include "foundation/save/EncryptedFile.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/Int32Wrap.h"

GameModeProgress::GameModeProgress(::GameMode mode) : gameMode(mode) {
    LoadOrCreate();
}

std::string GameModeProgress::PROGRESS_FILE() const {
    return RAW_PROGRESS_FILE + std::to_string(static_cast<int>(gameMode)) + PROGRESS_FILE_EXTENSION;
}

bool GameModeProgress::IsProgressSerialized() const {
    return EncryptedFile::FileExists(PROGRESS_FILE());
}

LevelProgress& GameModeProgress::GetLevelStatus(int levelId) {
    for (LevelProgress& entry : levelsCompleted)
        if (entry.absoluteLevelId == levelId) return entry;
    // The bool selects the constructor that takes isLocked; an int here would set a score instead
    // and leave the entry unlocked.
    return levelsCompleted.emplace_back(levelId, true);
}

void GameModeProgress::SetLevelScore(int levelId, int score) {
    LevelProgress& entry = GetLevelStatus(levelId);
    if (score > entry.levelScore) entry.levelScore = score;
}

void GameModeProgress::UnlockLevel(int levelId) {
    GetLevelStatus(levelId).setUnlocked();
}

void GameModeProgress::CompleteLvl(int absoluteLevelId, int stars) {
    SetLevelScore(absoluteLevelId, stars);
    // This also happens after an age's last level. The new entry then has an id without level
    // data, which GetStarsInMode reads as every world completed.
    GetLevelStatus(Int32Wrap::Add(absoluteLevelId, 1)).setUnlocked();
    SaveProgress();
}

int GameModeProgress::CompletedLvlsCount() const {
    int count = 0;
    // Counts unlocked entries, so the level reached but not yet won is included: with levels 1 and
    // 2 won, level 3 is open too and the count is 3.
    for (const LevelProgress& entry : levelsCompleted) count += entry.isLocked ? 0 : 1;
    return count;
}

LevelProgress& GameModeProgress::LastUnlockedLevel() {
    if (levelsCompleted.empty()) return GetLevelStatus(1);
    // The first entry is the starting point even when it is locked, so an age that isn't open yet
    // yields its level 1.
    LevelProgress* last = &levelsCompleted.front();
    for (LevelProgress& entry : levelsCompleted) {
        if (!entry.isLocked && entry.absoluteLevelId > last->absoluteLevelId) last = &entry;
    }
    return *last;
}

int GameModeProgress::GetStarsInMode() {
    const int lastId = LastUnlockedLevel().absoluteLevelId;
    GameModeDataManager* manager = GameModeDataManager::instance();
    IGameModeData* data = manager ? manager->GetGameModeData(gameMode) : nullptr;
    if (!data) {
        Log::Error(std::string("GameModeProgress: no game mode data for ") +
                   GameModeName(gameMode));
        return 0;
    }
    // The world being played isn't complete yet, hence the minus one: a level in world 3 gives 2.
    // An id past the last level falls through to the last world's id, so all worlds count.
    if (auto level = data->GetLevel(lastId)) return level->worldId - 1;
    auto lastWorld = data->GetLastWorld();
    return lastWorld ? lastWorld->worldId : 0;
}

bool GameModeProgress::IsUnlocked() {
    // The lock of level 1 stands for the lock of the whole age.
    return !GetLevelStatus(1).isLocked;
}

void GameModeProgress::Unlock() {
    GetLevelStatus(1).setUnlocked();
    SaveProgress();
}

void GameModeProgress::SaveProgress() const {
    LvlStatusListSerializable file;
    // The list is a deque for stable references, but the serialized type holds a vector, so the
    // entries are copied across.
    file.LevelsCompleted.assign(levelsCompleted.begin(), levelsCompleted.end());
    EncryptedFile::WriteFile(PROGRESS_FILE(), JsonUtility::ToJson(file));
}

void GameModeProgress::DeleteProgress() {
    std::error_code error;
    // With an error code, remove reports a failure instead of throwing, and a file that doesn't
    // exist is no error.
    std::filesystem::remove(EncryptedFile::GetPath(PROGRESS_FILE()), error);
    if (error)
        Log::Error("GameModeProgress: can't delete " + PROGRESS_FILE() + ": " + error.message());
    CreateDefaultProgress();
}

std::optional<std::vector<LevelProgress>> GameModeProgress::ParseProgress(const std::string& json) {
    LvlStatusListSerializable file;
    if (!JsonUtility::FromJson(json, file) || file.LevelsCompleted.empty()) return std::nullopt;
    return std::move(file.LevelsCompleted);
}

void GameModeProgress::LoadOrCreate() {
    if (EncryptedFile::FileExists(PROGRESS_FILE())) {
        if (auto entries = ParseProgress(EncryptedFile::ReadFile(PROGRESS_FILE()))) {
            levelsCompleted.assign(entries->begin(), entries->end());
            return;
        }
        Log::Warning("GameModeProgress: " + PROGRESS_FILE() +
                     " can't be read; the age starts from its default progress");
        // Without a usable key every file fails; those are not damaged and stay where they are.
        if (DES::IsValidKey(EncryptedFile::KEY())) {
            const std::string path = EncryptedFile::GetPath(PROGRESS_FILE());
            std::string error;
            if (FileSystem::MoveAside(path, &error)) {
                Log::Warning("GameModeProgress: " + PROGRESS_FILE() + " kept as " +
                             FileSystem::MovedAsidePath(PROGRESS_FILE()));
            } else {
                Log::Error("GameModeProgress: " + error);
            }
        }
    }
    CreateDefaultProgress();
}

void GameModeProgress::CreateDefaultProgress() {
    // This ends every reference handed out earlier, so an entry must not be kept across
    // DeleteProgress.
    levelsCompleted.clear();
    LevelProgress& first = GetLevelStatus(1);
    // GetLevelStatus has just added level 1 locked. Prehistory alone opens it here; another age
    // stays closed until its level 1 is unlocked.
    if (gameMode == ::GameMode::Prehistory) first.setUnlocked();
    SaveProgress();
}
