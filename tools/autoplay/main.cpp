// The automated player. Run from the build folder, for instance:
//   zq_autoplay solve Prehistory 1_1       finds and records the stage's winning shots
//   zq_autoplay solve --all                records every stage whose solution is missing or stale
//   zq_autoplay replay [Prehistory 1_1]    replays one stage's solution, or every stage's
//   zq_autoplay gallery sheet.png          the first frame of every stage on one picture
//   zq_autoplay list                       the shipped stages
// Options: --assets DIR (default: the source tree's assets), --seconds N (search time per
// stage, default 300), --seed N (default 1), --beam N (default 3), --force (solve --all: every
// stage).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/autoplay/Gallery.h"
#include "tools/autoplay/Replay.h"
#include "tools/autoplay/SolutionFile.h"
#include "tools/autoplay/Solver.h"
#include "tools/autoplay/StageId.h"

namespace {

// The command line once parsed. The first argument becomes the verb, unchecked until main compares
// it; arguments that are neither options nor option values gather in words, in order.
struct Command {
    std::string verb;
    std::vector<std::string> words;
    std::string assetsDir;
    double seconds = 300;
    unsigned seed = 1;
    int beam = 3;
    bool all = false;
    bool force = false;
};

// Returns 2, so a caller can tell a wrong command line from a run that failed, which gives 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: zq_autoplay solve AGE W_S | solve --all [--force] | replay [AGE W_S] |\n"
                 "       gallery FILE.png | list   [--assets DIR] [--seconds N] [--seed N] "
                 "[--beam N]\n");
    return 2;
}

// The whole text must be a number above zero: "30s" fails because stod stops after two of its
// three characters. Stod throws when there is no number or it is out of range, and the catch turns
// that into false. A rejected number may already be in out, so use it only on true.
bool ParseNumber(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out > 0;
    } catch (...) {
        return false;
    }
}

bool Parse(int argc, char** argv, Command& c) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return false;
    c.verb = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        double n = 0;
        // Takes the argument after the option and moves the loop's own index onto it, so the value
        // isn't read again as a word. An option that comes last has no value and fails.
        auto value = [&](double& out) {
            return i + 1 < args.size() && ParseNumber(args[++i], out);
        };
        // With no folder after it, --assets doesn't match here and falls through to the unknown
        // option branch, which rejects the command line.
        if (a == "--assets" && i + 1 < args.size()) {
            c.assetsDir = args[++i];
        } else if (a == "--seconds") {
            if (!value(c.seconds)) return false;
        } else if (a == "--seed") {
            if (!value(n)) return false;
            // The cast drops any fraction, so "--seed 2.7" gives 2; --beam is cut the same way.
            c.seed = static_cast<unsigned>(n);
        } else if (a == "--beam") {
            if (!value(n)) return false;
            c.beam = static_cast<int>(n);
        } else if (a == "--all") {
            c.all = true;
        } else if (a == "--force") {
            c.force = true;
        } else if (a.rfind("--", 0) == 0) {
            return false;
        } else {
            c.words.push_back(a);
        }
    }
    return true;
}

// "Prehistory 1_1" or "Prehistory 1 1".
bool StageOf(const std::vector<std::string>& words, StageId& out) {
    std::optional<StageId> id;
    if (words.size() == 2) id = StageId::Parse(words[0], words[1]);
    // Joins the two numbers into the form Parse expects, so "1" and "1" become "1_1". Any other
    // count of words leaves id empty and fails.
    if (words.size() == 3) id = StageId::Parse(words[0], words[1] + "_" + words[2]);
    if (!id) return false;
    out = *id;
    return true;
}

// The pointer leads into the caller's list, so it holds only while that list lives and isn't
// changed. Null when no stage has this id.
const ShippedStage* Find(const std::vector<ShippedStage>& stages, const StageId& id) {
    for (const ShippedStage& s : stages)
        if (s.id == id) return &s;
    return nullptr;
}

// Searches one stage and writes its solution file only if a win was found. Returns 0 on success
// and 1 on failure, which main adds up as a count of failed stages.
int Solve(const Command& c, const ShippedStage& stage) {
    SolveOptions options;
    options.assetsDir = c.assetsDir;
    options.seed = c.seed;
    options.timeLimitSeconds = c.seconds;
    options.beam = c.beam;
    options.progress = [](const std::string& line) { std::printf("  %s\n", line.c_str()); };
    std::printf("%s: searching (up to %.0f s)\n", stage.id.Name().c_str(), c.seconds);
    // The search can take minutes; without the flush this heading could sit in the buffer when the
    // output goes to a file or pipe.
    std::fflush(stdout);
    SolveResult result = SolveStage(stage.id, options);
    if (!result.found) {
        std::printf("%s\n  %d tries, %.1f s\n", result.failure.c_str(), result.trials,
                    result.seconds);
        return 1;
    }
    const auto file = ResourceFile(c.assetsDir, stage.solutionPath);
    std::string error;
    if (!WriteSolutionFile(file, c.seed, result.outcome.stars, result.shots, error)) {
        std::printf("%s: %s\n", stage.id.Name().c_str(), error.c_str());
        return 1;
    }
    std::printf("%s: %zu shots, %d stars, %d tries, %.1f s -> %s\n", stage.id.Name().c_str(),
                result.shots.size(), result.outcome.stars, result.trials, result.seconds,
                file.string().c_str());
    return 0;
}

// Replays each given stage and carries on after a failure, so one run reports all of them. The
// result is 1 if at least one failed.
int Replay(const Command& c, const std::vector<ShippedStage>& stages) {
    int failed = 0;
    for (const ShippedStage& stage : stages) {
        const auto begin = std::chrono::steady_clock::now();
        ReplayReport report = ReplayStage(stage.id, c.assetsDir);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (report.ok) {
            std::printf("%s: won, %d stars, %lld frames, %.2f s\n", stage.id.Name().c_str(),
                        report.outcome.stars, static_cast<long long>(report.outcome.frames),
                        seconds);
        } else {
            ++failed;
            std::printf("%s\n", report.failure.c_str());
        }
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Command c;
    if (!Parse(argc, argv, c)) return Usage();
    // Comes before the first engine starts, which happens in the listing below.
    Log::SetConsoleEnabled(false);
    // Listing runs an engine of its own, which is gone by the time this returns, so the gallery,
    // replay or search below doesn't overlap with it.
    const std::vector<ShippedStage> stages = ListShippedStages(c.assetsDir);
    if (stages.empty()) {
        std::fprintf(stderr, "no shipped stages found\n");
        return 1;
    }
    if (c.verb == "list") {
        for (const ShippedStage& s : stages)
            std::printf("%s  %s  %d shots\n", s.id.Name().c_str(), s.levelPath.c_str(), s.shots);
        return 0;
    }
    if (c.verb == "gallery") {
        if (c.words.size() != 1) return Usage();
        GalleryReport report;
        const bool saved = RenderGallery(c.words[0], c.assetsDir, report);
        for (const std::string& f : report.failures) std::printf("%s\n", f.c_str());
        std::printf("%d stages on %s\n", report.tiles, c.words[0].c_str());
        // A saved picture isn't enough for success: a single reported failure also gives 1.
        return saved && report.failures.empty() ? 0 : 1;
    }
    if (c.verb == "replay" || c.verb == "solve") {
        std::vector<ShippedStage> chosen;
        // Without a stage, replay takes them all, but solve does so only with --all. A bare
        // "solve" goes on to StageOf with no words and ends in the usage text.
        if (c.words.empty() && (c.verb == "replay" || c.all)) {
            chosen = stages;
        } else {
            StageId id;
            if (!StageOf(c.words, id)) return Usage();
            const ShippedStage* stage = Find(stages, id);
            if (!stage) {
                std::fprintf(stderr, "%s is not a shipped stage\n", id.Name().c_str());
                return 1;
            }
            chosen.push_back(*stage);
        }
        if (c.verb == "replay") return Replay(c, chosen);
        int failed = 0;
        for (const ShippedStage& stage : chosen) {
            // With --all, a stage whose recorded solution still wins its replay is skipped and its
            // file stays as it is. --force is tested first, so it saves the replay as well. A
            // stage named without --all is searched even if its solution is good.
            if (c.all && !c.force && ReplayStage(stage.id, c.assetsDir).ok) continue;
            failed += Solve(c, stage);
        }
        return failed == 0 ? 0 : 1;
    }
    return Usage();
}
