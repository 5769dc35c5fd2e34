// The game's command line, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;

namespace {
// An administrator may write anywhere, so runs as root are made as an ordinary user, for whom
// a read-only folder is read-only.
constexpr uid_t kOrdinaryUser = 65534;

// exitCode keeps -1 when the fork or the wait fails or a signal ends the game, so a crash can't
// pass for an expected 0 or 2.
struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps each newline as written, which the line count relies on. A file that can't be
// opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Forks; the child sends its output to two files in scratch and becomes the game, while the parent
// waits and then reads them back. With files instead of pipes the game can't block on a full pipe
// during the wait. O_TRUNC lets a second run in the same folder see its own output alone.
GameRun RunGame(const std::vector<std::string>& args, const fs::path& scratch) {
    const fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    pid_t child = fork();
    if (child == 0) {
        int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // _exit, because the child is a copy of the test process and exit would run its exit
        // handlers and flush its buffers again. 126 means a failed setup and 127 a failed execv,
        // both apart from the 0 and 2 the tests expect.
        if (outFd < 0 || errFd < 0) _exit(126);
        dup2(outFd, 1);
        dup2(errFd, 2);
        // The group goes first: once setuid has given up root, setgid would be refused. The output
        // files are already open, so their descriptors keep working for the new user.
        if (getuid() == 0 && (setgid(kOrdinaryUser) != 0 || setuid(kOrdinaryUser) != 0)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(ZQ_GAME_EXECUTABLE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZQ_GAME_EXECUTABLE, argv.data());
        _exit(127);
    }
    GameRun run;
    int status = 0;
    // WEXITSTATUS has a meaning only after WIFEXITED, and status only once waitpid has returned
    // this child.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

struct BadLine {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> args;  // "@" stands for the scratch folder
    const char* message;            // the start of the one line on standard error
};

void PrintTo(const BadLine& line, std::ostream* out) {
    *out << line.name;
}

class CommandLineTest : public ::testing::TestWithParam<BadLine> {
protected:
    CommandLineTest() {
        // Everyone may use the scratch folder; the game may run as another user.
        fs::permissions(dir.path(), fs::perms::all);
        // The rows count on this layout: "empty", "readonly" and "file" exist, while "missing" is
        // left out on purpose.
        fs::create_directories(dir.path() / "empty");
        fs::create_directories(dir.path() / "readonly");
        std::ofstream(dir.path() / "file") << "x";
        // Read and execute without write: the folder can be entered and listed, but nothing can be
        // created in it.
        fs::permissions(dir.path() / "readonly", fs::perms::owner_read | fs::perms::owner_exec |
                                                     fs::perms::group_read | fs::perms::group_exec |
                                                     fs::perms::others_read |
                                                     fs::perms::others_exec);
    }
    // This body runs before the member dir is destroyed, so the folder is writable again by then.
    ~CommandLineTest() override { fs::permissions(dir.path() / "readonly", fs::perms::all); }

    // With /tmp/a as the scratch folder, "@/file" becomes "/tmp/a/file"; text without "@" comes
    // back unchanged.
    std::string Expand(std::string text) const {
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
            text.replace(at, 1, dir.path().string());
        return text;
    }
    // Works on its own copy, so the shared table keeps its "@" marks.
    std::vector<std::string> Expand(std::vector<std::string> args) const {
        for (std::string& a : args) a = Expand(std::move(a));
        return args;
    }

    TempDir dir;
};

TEST_P(CommandLineTest, StopsBeforeTheEngineWithOneLineNamingTheOption) {
    const BadLine& line = GetParam();
    // A line that is good by itself; the row's arguments follow it, so the row decides what is
    // wrong. ReadOnlyDataDir thus passes --data-dir twice and expects the complaint about the
    // second. One headless frame keeps the run short should a bad option be accepted.
    std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", "@/data"};
    for (const std::string& a : line.args) args.push_back(a);
    const GameRun run = RunGame(Expand(args), dir.path());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    const std::string expected = "zenquill: " + Expand(line.message);
    EXPECT_TRUE(run.err.starts_with(expected)) << run.err;
    // One newline proves both that the message is a finished line and that no other line follows
    // it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    // The engine never started, so it made nothing.
    EXPECT_FALSE(fs::exists(dir.path() / "data" / "userPreferences.dat"));
    // Matters for ScreenshotWithoutFrames, the row that names this path.
    EXPECT_FALSE(fs::exists(dir.path() / "shot.png"));
}

const BadLine kBadLines[] = {
    {"UnknownOption", {"--fly"}, "unknown option \"--fly\""},
    {"MissingValue", {"--scene"}, "--scene needs a value"},
    {"FramesNotANumber", {"--frames", "ten"}, "--frames takes a whole number, not \"ten\""},
    {"NegativeFrames", {"--frames", "-3"}, "--frames takes a whole number"},
    {"WindowWithoutHeight", {"--window", "540"}, "--window takes WIDTHxHEIGHT"},
    {"WindowTooLarge", {"--window", "540x99999"}, "--window takes WIDTHxHEIGHT"},
    {"SeedNotANumber", {"--seed", "0x10"}, "--seed takes a whole number"},
    {"UnknownPlatform", {"--platform", "amiga"}, "--platform: unknown platform \"amiga\""},
    {"MissingScene", {"--scene", "Nowhere"}, "--scene: no scene \"Nowhere\" in "},
    {"EmptySceneName", {"--scene", ""}, "--scene: the name is empty"},
    {"SceneOutsideTheScenesFolder",
     {"--scene", "../Settings/Settings"},
     "--scene: \"../Settings/Settings\" is not a plain scene name"},
    {"SceneByAbsolutePath", {"--scene", "/etc/passwd"}, "--scene: \"/etc/passwd\" is not a plain"},
    {"SceneInASubfolder", {"--scene", "Sub\\Scene"}, "--scene: \"Sub\\Scene\" is not a plain"},
    {"ParentFolderAsScene", {"--scene", ".."}, "--scene: \"..\" is not a plain scene name"},
    {"MissingAssetsFolder", {"--assets", "@/missing"}, "--assets: @/missing does not exist"},
    {"EmptyAssetsPath", {"--assets", ""}, "--assets: the path is empty"},
    {"EmptyAssetsFolder", {"--assets", "@/empty"}, "--assets: @/empty holds no Scenes folder"},
    {"AssetsFolderIsAFile", {"--assets", "@/file"}, "--assets: @/file is not a folder"},
    {"EmptyDataDirPath", {"--data-dir", ""}, "--data-dir: the path is empty"},
    {"DataDirIsAFile", {"--data-dir", "@/file"}, "--data-dir: @/file is not a folder"},
    {"DataDirCantBeCreated", {"--data-dir", "@/file/data"}, "--data-dir: can't create @/file/data"},
    {"ReadOnlyDataDir", {"--data-dir", "@/readonly"}, "--data-dir: @/readonly can't be written"},
    {"EmptyScreenshotPath", {"--screenshot", ""}, "--screenshot: the path is empty"},
    {"ScreenshotInAMissingFolder",
     {"--screenshot", "@/missing/shot.png"},
     "--screenshot: the folder @/missing does not exist"},
    {"ScreenshotIsAFolder", {"--screenshot", "@/empty"}, "--screenshot: @/empty is a folder"},
    {"ScreenshotInAReadOnlyFolder",
     {"--screenshot", "@/readonly/shot.png"},
     "--screenshot: @/readonly/shot.png can't be written"},
    {"ScreenshotWithoutFrames",
     {"--frames", "0", "--screenshot", "@/shot.png"},
     "--screenshot: no frame is drawn with --frames 0"},
};

INSTANTIATE_TEST_SUITE_P(BadLines, CommandLineTest, ::testing::ValuesIn(kBadLines),
                         [](const ::testing::TestParamInfo<BadLine>& info) {
                             return std::string(info.param.name);
                         });

// The counterpart of the table: a game that refused every line would pass all the rows above but
// fail here.
TEST(CommandLine, AGoodLineRunsAndHelpPrintsTheUsage) {
    TempDir dir;
    // The game may run as the ordinary user, who has to create both the data folder and the
    // screenshot here.
    fs::permissions(dir.path(), fs::perms::all);
    const std::string data = (dir.path() / "data").string();
    const std::string shot = (dir.path() / "shot.png").string();
    GameRun run = RunGame({"--headless", "--frames", "3", "--data-dir", data, "--scene", "Sample",
                           "--screenshot", shot, "--seed", "7"},
                          dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(shot));

    run = RunGame({"--help"}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("usage: zenquill")) << run.out;
    EXPECT_EQ(run.err, "");
}
}  // namespace
