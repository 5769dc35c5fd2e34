#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/ScriptableObject.h"
#include "level/solutions/SolutionShot.h"

// A stage's winning shots as the automated player found them, kept beside the stage's template
// ("Levels/Prehistory/Solutions/Level1_1"). Replayed from a fresh start with the same random
// seed, the shots win the stage again; stars is what the recording won. The game never loads
// these: they prove in CI that every shipped stage can be won.
class LevelSolution : public ScriptableObject {
public:
    int seed = 1;
    int stars = 0;
    std::vector<SolutionShot> shots;

    // "Levels/Prehistory/Solutions/Level1_1" for the template "Levels/Prehistory/Level1_1".
    static std::string PathFor(const std::string& levelPath);

    static void Reflect(TypeBuilder<LevelSolution>& b);
};
