#pragma once
#include <string>

#include "tools/autoplay/LevelRun.h"
#include "tools/autoplay/StageId.h"

struct ReplayReport {
    bool ok = false;
    std::string failure;  // begins with the stage's name
    RunOutcome outcome;
    std::string digest;  // the end state, see LevelRun::StateDigest
    int recordedStars = 0;
};

// Plays the stage's recorded solution from a fresh start; ok when it wins with at least one
// star. A stage without a solution, or whose solution no longer wins, fails naming the stage.
ReplayReport ReplayStage(const StageId& stage, const std::string& assetsDir = {});
