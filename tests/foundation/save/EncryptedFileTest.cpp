/*
 * Tests the helper that stores a text under a file name in the engine's data folder, encrypted and
 * in Base64. WriteFile replaces the content and ReadFile returns the plain text, or an empty
 * string if the file is missing or cannot be deciphered. A GameTestEngine comes first in each test
 * because it provides the folder.
 */
#include "foundation/save/EncryptedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileSystem.h"
#include "foundation/save/DES.h"
#include "foundation/save/SaveKeys.h"
#include "tests/support/GameTestEngine.h"

namespace {
std::string ReadRaw(const std::string& path) {
    return FileSystem::ReadFile(path).value_or("");
}
}  // namespace

TEST(EncryptedFile, FilesLieDirectlyInTheDataFolder) {
    GameTestEngine engine;
    EXPECT_EQ(EncryptedFile::GetPath("pgrs_1.bin"), (engine.dataDir() / "pgrs_1.bin").string());
}

TEST(EncryptedFile, WritesBase64OfTheCipherTextAndReadsItBack) {
    GameTestEngine engine;
    const std::string json =
        R"({"LevelsCompleted":[{"absoluteLevelId":1,"levelScore":3,"isLocked":false}]})";
    EncryptedFile::WriteFile("pgrs_1.bin", "first");
    // The second write must replace the first content and not add to it.
    EncryptedFile::WriteFile("pgrs_1.bin", json);

    EXPECT_TRUE(EncryptedFile::FileExists("pgrs_1.bin"));
    EXPECT_EQ(EncryptedFile::ReadFile("pgrs_1.bin"), json);
    const std::string raw = ReadRaw(EncryptedFile::GetPath("pgrs_1.bin"));
    // The same text and key give the same cipher text, so the raw file can be compared directly.
    EXPECT_EQ(raw, DES::EncryptToBase64(json, EncryptedFile::KEY()));
    // Nothing but the file is left in the folder.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine.dataDir()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"pgrs_1.bin"});
}

TEST(EncryptedFile, MissingOrUndecipherableFilesReadAsEmpty) {
    GameTestEngine engine;
    EXPECT_EQ(EncryptedFile::ReadFile("pgrs_9.bin"), "");
    EXPECT_FALSE(EncryptedFile::FileExists("pgrs_9.bin"));
    // Asking for a missing file must not create it.
    EXPECT_FALSE(std::filesystem::exists(engine.dataDir() / "pgrs_9.bin"));

    // With equal keys the file below would decipher to "{}", and the check would no longer test a
    // foreign key.
    ASSERT_NE(SaveKeys::DESKey(), SaveKeys::FileKey());
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(EncryptedFile::GetPath("saved.bin"))
        << DES::EncryptToBase64("{}", SaveKeys::DESKey());
    EXPECT_EQ(EncryptedFile::ReadFile("saved.bin"), "");

    std::ofstream(EncryptedFile::GetPath("junk.bin")) << "\x01\x02 not a cipher text";
    EXPECT_EQ(EncryptedFile::ReadFile("junk.bin"), "");
}
