#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "foundation/globals/GameMode.h"
#include "level/progress/LevelProgress.h"

// One age's progress: an entry per level reached, kept in the file "pgrs_<age number>.bin".
// After construction the list holds at least the entry of level 1.
class GameModeProgress {
public:
    static constexpr const char* RAW_PROGRESS_FILE = "pgrs_";
    static constexpr const char* PROGRESS_FILE_EXTENSION = ".bin";

    ::GameMode gameMode = ::GameMode::Non;
    // In the order entries were added; a deque, so that an entry handed out stays valid while
    // later ones are added.
    std::deque<LevelProgress> levelsCompleted;

    // Loads the age's file, or makes and writes the default progress.
    explicit GameModeProgress(::GameMode mode);
    static GameModeProgress Build(::GameMode mode) { return GameModeProgress(mode); }

    ::GameMode GameMode() const { return gameMode; }
    std::string PROGRESS_FILE() const;
    bool IsProgressSerialized() const;

    // The first entry of that level; a missing one is added locked, in memory only.
    LevelProgress& GetLevelStatus(int levelId);
    // Keeps the higher score.
    void SetLevelScore(int levelId, int score);
    void UnlockLevel(int levelId);
    // Records the stars, unlocks the next level and saves.
    void CompleteLvl(int absoluteLevelId, int stars);
    int CompletedLvlsCount() const;
    // The first entry, replaced by each later unlocked one with a higher level id.
    LevelProgress& LastUnlockedLevel();
    // The age's completed worlds.
    int GetStarsInMode();
    bool IsUnlocked();
    void Unlock();

    // The entries of a progress file's deciphered text; nullopt when it is not JSON or holds no
    // entry, which makes the file count as missing.
    static std::optional<std::vector<LevelProgress>> ParseProgress(const std::string& json);

    void SaveProgress() const;
    // Deletes the file and writes the default progress again.
    void DeleteProgress();

private:
    // A file that is there but can't be used is moved aside before the default replaces it.
    void LoadOrCreate();
    void CreateDefaultProgress();
};
