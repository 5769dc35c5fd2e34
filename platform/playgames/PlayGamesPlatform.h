#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Stands in for Google Play Games on the desktop: a local user who starts signed out and a
// store of saved games by name that lasts for the run. Every answer is given before the call
// returns. Tests sign the user in and make operations fail through the controls at the end.

enum class SavedGameStatus { Success, NotSignedIn, InternalError, Timeout };
const char* ToString(SavedGameStatus status);

enum class SavedGameDataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class SavedGameConflictStrategy { UseLongestPlaytime, UseMostRecentlySaved };

struct SavedGameMetadata {
    std::string name;
    std::string description;
    std::chrono::seconds playedTime{0};
};

struct SavedGameUpdate {
    std::string description;
    std::chrono::seconds playedTime{0};
};

class PlayGamesPlatform {
public:
    using Bytes = std::vector<uint8_t>;
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameStatus, const Bytes&)>;
    using CommitCallback = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;

    static PlayGamesPlatform& Instance();

    bool IsSignedIn() const { return signedIn_; }
    // The interactive sign-in; the callback tells whether the user is now signed in.
    void SignIn(const std::function<void(bool)>& callback);
    void SignOut() { signedIn_ = false; }

    // Opens (or makes, empty) the saved game of that name. With one copy per name the
    // conflict strategy never has to choose.
    void OpenSavedGame(const std::string& name, SavedGameDataSource source,
                       SavedGameConflictStrategy strategy, const OpenCallback& callback);
    void ReadSavedGame(const SavedGameMetadata& game, const ReadCallback& callback);
    void CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update,
                         const Bytes& data, const CommitCallback& callback);

    // Controls for tests.
    void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }
    void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    // What the next operations of each kind report while the user is signed in.
    void SetOpenStatus(SavedGameStatus status) { openStatus_ = status; }
    void SetReadStatus(SavedGameStatus status) { readStatus_ = status; }
    void SetCommitStatus(SavedGameStatus status) { commitStatus_ = status; }
    struct StoredGame {
        SavedGameMetadata metadata;
        Bytes data;
    };
    std::optional<StoredGame> Stored(const std::string& name) const;
    void Store(const std::string& name, StoredGame game) { games_[name] = std::move(game); }
    int commitCount() const { return commitCount_; }
    SavedGameConflictStrategy lastOpenStrategy() const { return lastOpenStrategy_; }
    // Signed out, nothing stored, every operation succeeding.
    void Reset();

private:
    bool signedIn_ = false;
    bool signInSucceeds_ = true;
    SavedGameStatus openStatus_ = SavedGameStatus::Success;
    SavedGameStatus readStatus_ = SavedGameStatus::Success;
    SavedGameStatus commitStatus_ = SavedGameStatus::Success;
    SavedGameConflictStrategy lastOpenStrategy_ = SavedGameConflictStrategy::UseLongestPlaytime;
    int commitCount_ = 0;
    std::map<std::string, StoredGame> games_;
};
