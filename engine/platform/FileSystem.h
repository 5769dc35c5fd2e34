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

    // Writes to a temporary file beside path, flushes it to the disk and renames it over path,
    // so that a crash at any moment leaves either the old file or the new one. On failure it
    // returns false, sets error when given, and leaves the old file as it was.
    static bool WriteFileAtomic(const std::string& path, std::string_view content,
                                std::string* error = nullptr);

    // The temporary file WriteFileAtomic writes before the rename.
    static std::string TempPathFor(const std::string& path);

    // For crash tests: called once a write has put half of its bytes into the temporary file.
    // Returning false abandons the write there, as a crash would; a test may also end the
    // process from inside the hook. An empty hook removes it.
    using WriteFaultHook = std::function<bool(const std::string& tempPath)>;
    static void SetWriteFaultHook(WriteFaultHook hook);
};
