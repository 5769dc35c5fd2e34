/*
 * Plays a stage's stored solution in a LevelRun and turns how it ended into a pass or a worded
 * failure. A missing or empty solution returns before any shot is played, so outcome and digest
 * keep their defaults. Otherwise both are filled in, for wins and failures alike.
 */
#include "tools/autoplay/Replay.h"

#include "level/solutions/LevelSolution.h"

ReplayReport ReplayStage(const StageId& stage, const std::string& assetsDir) {
    ReplayReport report;
    LevelRun::Options options;
    options.assetsDir = assetsDir;
    LevelRun run(stage, options);
    std::shared_ptr<LevelSolution> solution = run.LoadSolution();
    if (!solution) {
        report.failure = stage.Name() + ": no recorded solution";
        return report;
    }
    report.recordedStars = solution->stars;
    if (solution->shots.empty()) {
        report.failure = stage.Name() + ": the recorded solution has no shots";
        return report;
    }
    report.outcome = run.PlayAll(static_cast<uint32_t>(solution->seed), solution->shots);
    report.digest = run.StateDigest();
    const RunOutcome& o = report.outcome;
    // The run's own message counts only without a win; a win goes on to the star check even if a
    // message was left.
    if (!run.failure().empty() && !o.won) {
        report.failure = run.failure();
    } else if (!o.won) {
        report.failure = stage.Name() + ": the recorded solution no longer wins (" +
                         std::to_string(o.kills) + " of " + std::to_string(o.enemies) +
                         " enemies down after " + std::to_string(o.gestures) + " of " +
                         std::to_string(solution->shots.size()) + " shots" +
                         (o.lost ? ", stage lost" : "") + ")";
    } else if (o.stars < 1) {
        report.failure = stage.Name() + ": the recorded solution wins without a star";
    }
    report.ok = report.failure.empty();
    return report;
}
