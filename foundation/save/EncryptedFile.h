#pragma once
#include <string>
#include <string_view>

// Enciphered text files by name in the data folder, under the file key.
class EncryptedFile {
public:
    // The file key, from the settings (SaveKeys::FileKey).
    static const std::string& KEY();
    // The sub-folder inside the data folder; empty, so files lie directly in it.
    static inline const std::string DEEP_PATH;

    static std::string GetPath(const std::string& fileName);
    static bool FileExists(const std::string& fileName);
    // The deciphered text; empty when the file is missing or can't be deciphered.
    static std::string ReadFile(const std::string& fileName);
    // The deciphered text of a file's content; empty when it can't be deciphered.
    static std::string Decipher(std::string_view fileText);
    // Replaces the whole file; a failed write leaves the previous file and is logged.
    static void WriteFile(const std::string& fileName, const std::string& content);
};
