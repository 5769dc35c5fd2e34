#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and crash-safe whole-file writes.
class FileSystem {
public:
    static bool Exists(const std::string& path);

    // The file's bytes; nullopt when it cannot be opened or read.
    static std::optional<std::string> ReadFile(const std::string& path);
    // As ReadFile, without a leading UTF-8 byte-order mark.
    static std::optional<std::string> ReadTextFile(const std::string& path);

    // Writes to a temporary file of its own beside path (a new name for every write, so writers
    // in other threads or processes never share one), flushes it to the disk and renames it
    // over path: a crash at any moment leaves either the old file or a new one, and concurrent
    // writers leave one of their files whole. On failure it returns false, sets error when
    // given, removes the temporary file and leaves the old file as it was. A success also
    // removes what writes of processes that are gone left of path.
    static bool WriteFileAtomic(const std::string& path, std::string_view content,
                                std::string* error = nullptr);

    // Renames a file that can't be used to path + ".bad", replacing an older such copy, so that
    // what it held is kept when a fresh file takes its place. False (error set) when the rename
    // fails.
    static bool MoveAside(const std::string& path, std::string* error = nullptr);
    static std::string MovedAsidePath(const std::string& path) { return path + ".bad"; }

    // For crash tests: called once a write has put half of its bytes into its temporary file.
    // Returning false abandons the write there, as a crash would (the temporary file stays); a
    // test may also end the process from inside the hook. An empty hook removes it.
    using WriteFaultHook = std::function<bool(const std::string& tempPath)>;
    static void SetWriteFaultHook(WriteFaultHook hook);
};
