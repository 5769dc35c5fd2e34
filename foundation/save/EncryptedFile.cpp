/*
 * Reads and writes whole text files, passing their content through DES under the file key. Every
 * access by name builds its path with GetPath, so reads, writes and existence checks agree on the
 * place. Decipher works on text already in memory, and ReadFile relies on it.
 */
#include "foundation/save/EncryptedFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileSystem.h"
#include "foundation/save/DES.h"
#include "foundation/save/SaveKeys.h"

const std::string& EncryptedFile::KEY() {
    return SaveKeys::FileKey();
}

std::string EncryptedFile::GetPath(const std::string& fileName) {
    std::filesystem::path path(DataFolder::Path());
    if (!DEEP_PATH.empty()) path /= DEEP_PATH;
    return (path / fileName).string();
}

bool EncryptedFile::FileExists(const std::string& fileName) {
    return FileSystem::Exists(GetPath(fileName));
}

std::string EncryptedFile::ReadFile(const std::string& fileName) {
    auto text = FileSystem::ReadTextFile(GetPath(fileName));
    // A missing file, a failed deciphering and stored empty text all come back as an empty string;
    // FileExists can tell the first from the others.
    if (!text) return {};
    return Decipher(*text);
}

std::string EncryptedFile::Decipher(std::string_view fileText) {
    return DES::DecryptFromBase64(fileText, KEY()).value_or(std::string());
}

void EncryptedFile::WriteFile(const std::string& fileName, const std::string& content) {
    const std::string path = GetPath(fileName);
    std::string cipher = DES::EncryptToBase64(content, KEY());
    // Empty content still gives cipher text, so empty here means enciphering failed. Returning
    // before the write leaves an existing file as it was.
    if (cipher.empty()) {
        Log::Error("EncryptedFile: " + path + " not written: the file key is not set");
        return;
    }
    std::string error;
    if (!FileSystem::WriteFileAtomic(path, cipher, &error)) Log::Error("EncryptedFile: " + error);
}
