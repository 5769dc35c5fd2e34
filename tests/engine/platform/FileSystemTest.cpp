/*
 * Exercises whole-file replacement, its temporary files and the moving aside of files, using real
 * folders and real processes. Forked children either compete for one path or just supply the id of
 * a process that has ended. The checks look at both the content of the target and the names left
 * in its folder, since a stray temporary file counts as a failure too.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestEngine.h"

namespace {
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so sorting makes the result comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

// Two processes replacing one file over and over, with contents of different sizes: every read
// sees one whole content, never a mix or a cut, and no temporary file stays behind.
TEST(FileSystem, ConcurrentWritersInTwoProcessesOnlyEverReplaceWholeFiles) {
    TempDir dir;
    const std::string path = (dir.path() / "shared.dat").string();
    const std::string contents[2] = {std::string(300000, 'a'), std::string(200000, 'b')};
    // The file must exist before the children start, or an early read would find nothing and count
    // as not whole.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, contents[0]));
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_NE(children[c], -1);
        if (children[c] == 0) {
            bool ok = true;
            // The write stands before the && so that it still runs after an earlier failure; ok
            // remembers that failure.
            for (int i = 0; i < 150; ++i) ok = FileSystem::WriteFileAtomic(path, contents[c]) && ok;
            // Ends the child at once, without running TempDir's destructor or going on with the
            // test program.
            _exit(ok ? 0 : 1);
        }
    }
    int reads = 0, whole = 0, running = 2;
    while (running > 0) {
        auto text = FileSystem::ReadFile(path);
        ++reads;
        whole += text && (*text == contents[0] || *text == contents[1]) ? 1 : 0;
        for (pid_t& child : children) {
            int status = 0;
            // WNOHANG returns 0 while the child still runs, so reading goes on during the writes.
            // A child that has been collected is set to 0 and not waited for again.
            if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                child = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(whole, reads);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"shared.dat"});
}

// A disk that takes no more bytes fails the write part way: the old file stays whole and the
// temporary file goes.
TEST(FileSystem, AFailedWriteRemovesItsTemporaryFile) {
    TempDir dir;
    const std::string path = (dir.path() / "file.dat").string();
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "old"));

    std::string error;
    bool written = true;
    {
        // The limit lies between the old content's 3 bytes and the new 5000. The inner block ends
        // its lifetime before the results are checked.
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.active());
        written = FileSystem::WriteFileAtomic(path, std::string(5000, 'x'), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("can't write"), std::string::npos) << error;
    EXPECT_EQ(FileSystem::ReadFile(path), "old");
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"file.dat"});
}

// What a killed writer leaves is cleared by the next write; a live process's file is not.
TEST(FileSystem, AWriteClearsTemporaryFilesOfProcessesThatAreGone) {
    TempDir dir;
    const std::string path = (dir.path() / "file.dat").string();
    pid_t gone = fork();
    ASSERT_NE(gone, -1);
    if (gone == 0) _exit(0);
    // Collecting the child matters: until then its process id would still be taken.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string left = path + "." + std::to_string(gone) + "-0.tmp";
    // The parent of the test process serves as a live process that is not the writer itself.
    const std::string live = path + "." + std::to_string(getppid()) + "-3.tmp";
    // Carries the ended process's id but belongs to another target, so writing file.dat must leave
    // it alone.
    const std::string other =
        (dir.path() / ("other.dat." + std::to_string(gone) + "-0.tmp")).string();
    for (const std::string& file : {left, live, other})
        ASSERT_TRUE(FileSystem::WriteFileAtomic(file, "x"));

    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "new"));
    EXPECT_FALSE(FileSystem::Exists(left));
    EXPECT_TRUE(FileSystem::Exists(live));
    EXPECT_TRUE(FileSystem::Exists(other));
}

TEST(FileSystem, MoveAsideKeepsTheNewestCopy) {
    TempDir dir;
    const std::string path = (dir.path() / "save.dat").string();
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "first"));
    ASSERT_TRUE(FileSystem::MoveAside(path));
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_EQ(FileSystem::ReadFile(path + ".bad"), "first");
    // The second move finds an earlier .bad copy in place and must replace it, not fail.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(path, "second"));
    ASSERT_TRUE(FileSystem::MoveAside(path));
    EXPECT_EQ(FileSystem::ReadFile(FileSystem::MovedAsidePath(path)), "second");

    std::string error;
    // The path was moved away just above, so there is nothing left to move and the call reports an
    // error.
    EXPECT_FALSE(FileSystem::MoveAside(path, &error));
    EXPECT_NE(error.find("can't move aside"), std::string::npos) << error;
}
