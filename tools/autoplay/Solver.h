#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level/solutions/SolutionShot.h"
#include "tools/autoplay/LevelRun.h"
#include "tools/autoplay/StageId.h"

struct SolveOptions {
    std::string assetsDir;  // empty: the built-in assets
    uint32_t seed = 1;
    double timeLimitSeconds = 300;  // wall-clock time for the whole search
    int beam = 3;                   // first shots (then second shots, ...) followed further
    std::function<void(const std::string&)> progress;  // one line per finding
};

struct SolveResult {
    bool found = false;
    std::vector<SolutionShot> shots;
    RunOutcome outcome;  // of the verifying replay when found, else of the best try
    int trials = 0;
    double seconds = 0;
    std::string failure;
};

// Searches the shots that win the stage, fewest first (fewer shots, more stars). Each try plays
// the stage from a fresh start; a shot is an aim of the hero's input: a direction, and for the
// drag input a length, for the missile stick a deflection and the turns it swings through. For
// each shot count the search sweeps a coarse grid of aims, ordered so that aims towards the
// enemies come first (for the missile, ways planned round the walls to each enemy and explosive
// crate go before them), and refines the most promising ones (most kills, then the nearest miss
// of the shot's own projectiles, then the most bodies set moving); the best few of those are
// followed by a next shot. The first win found is replayed once more from a fresh start before
// it counts.
SolveResult SolveStage(const StageId& stage, const SolveOptions& options);
