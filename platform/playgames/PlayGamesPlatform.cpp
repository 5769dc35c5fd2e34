/*
 * Keeps a sign-in flag and a map of saved games in memory and answers each request through its
 * callback before returning. Open, read and commit share one pattern: a signed-out user gets
 * NotSignedIn, otherwise the status preset for that operation applies, and the map is touched only
 * as that status allows. Callbacks may be empty, in which case the work is still done.
 */
#include "platform/playgames/PlayGamesPlatform.h"

const char* ToString(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::NotSignedIn:
            return "NotSignedIn";
        case SavedGameStatus::InternalError:
            return "InternalError";
        case SavedGameStatus::Timeout:
            return "Timeout";
    }
    // Reached only by a value cast from outside the enum; the switch has no default.
    return "Unknown";
}

PlayGamesPlatform& PlayGamesPlatform::Instance() {
    static PlayGamesPlatform instance;
    return instance;
}

void PlayGamesPlatform::SignIn(const std::function<void(bool)>& callback) {
    // A sign-in set to fail leaves the flag alone, so a user who was already signed in is still
    // reported as signed in.
    if (signInSucceeds_) signedIn_ = true;
    if (callback) callback(signedIn_);
}

void PlayGamesPlatform::OpenSavedGame(const std::string& name, SavedGameDataSource source,
                                      SavedGameConflictStrategy strategy,
                                      const OpenCallback& callback) {
    // Recorded before the status is known, so failed opens count too.
    lastOpenStrategy_ = strategy;
    SavedGameStatus status = signedIn_ ? openStatus_ : SavedGameStatus::NotSignedIn;
    SavedGameMetadata metadata;
    if (status == SavedGameStatus::Success) {
        auto it = games_.find(name);
        // A first open of "slot" stores an entry with that name, no description, zero played time
        // and no bytes; later opens find it.
        if (it == games_.end()) it = games_.emplace(name, StoredGame{{name, "", {}}, {}}).first;
        metadata = it->second.metadata;
    }
    if (callback) callback(status, metadata);
}

void PlayGamesPlatform::ReadSavedGame(const SavedGameMetadata& game, const ReadCallback& callback) {
    SavedGameStatus status = signedIn_ ? readStatus_ : SavedGameStatus::NotSignedIn;
    auto it = games_.find(game.name);
    // Turning a missing game into an error also guards the lookup below, which reads the iterator
    // only on Success.
    if (status == SavedGameStatus::Success && it == games_.end())
        status = SavedGameStatus::InternalError;
    // Static, so the callback's reference to the empty bytes stays valid after the call.
    static const Bytes kNothing;
    if (callback) callback(status, status == SavedGameStatus::Success ? it->second.data : kNothing);
}

void PlayGamesPlatform::CommitSavedGame(const SavedGameMetadata& game,
                                        const SavedGameUpdate& update, const Bytes& data,
                                        const CommitCallback& callback) {
    SavedGameStatus status = signedIn_ ? commitStatus_ : SavedGameStatus::NotSignedIn;
    // On failure the callback gets the caller's metadata back unchanged.
    SavedGameMetadata metadata = game;
    if (status == SavedGameStatus::Success) {
        metadata.description = update.description;
        metadata.playedTime = update.playedTime;
        // Replaces the whole entry, or creates one if the game was never opened.
        games_[game.name] = StoredGame{metadata, data};
        ++commitCount_;
    }
    if (callback) callback(status, metadata);
}

std::optional<PlayGamesPlatform::StoredGame> PlayGamesPlatform::Stored(
    const std::string& name) const {
    auto it = games_.find(name);
    if (it == games_.end()) return std::nullopt;
    return it->second;
}

// Assigns over the existing object, so references obtained from Instance stay valid.
void PlayGamesPlatform::Reset() {
    *this = PlayGamesPlatform();
}
