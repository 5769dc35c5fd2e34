#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/globals/GameMode.h"

// A stage of an age by its numbers, named as the content README names it: "Prehistory 1_1".
struct StageId {
    GameMode mode = GameMode::Prehistory;
    int world = 1;
    int stage = 1;

    std::string Name() const;
    // "Prehistory_1_1": for file and test names.
    std::string Token() const;
    // An age name ("Prehistory", "MiddleAge") and "1_1"; none for anything else.
    static std::optional<StageId> Parse(const std::string& age, const std::string& numbers);
    bool operator==(const StageId&) const = default;
};

// A stage the game ships: where its template and its recorded solution lie.
struct ShippedStage {
    StageId id;
    std::string levelPath;     // "Levels/Prehistory/Level1_1"
    std::string solutionPath;  // "Levels/Prehistory/Solutions/Level1_1"
    int shots = 0;
};

// Every stage of every authored age, in age and level order, read from the ages' data as the
// game loads it (from assetsDir, the built-in assets when empty). Runs an engine of its own, so
// call it outside any other run.
std::vector<ShippedStage> ListShippedStages(const std::string& assetsDir = {});
