#include "level/solutions/LevelSolution.h"

#include "engine/data/Reflect.h"

std::string LevelSolution::PathFor(const std::string& levelPath) {
    // A folder of their own keeps the stage folder to templates alone, as the age tools expect.
    const size_t slash = levelPath.rfind('/');
    if (slash == std::string::npos) return "Solutions/" + levelPath;
    return levelPath.substr(0, slash + 1) + "Solutions/" + levelPath.substr(slash + 1);
}

void LevelSolution::Reflect(TypeBuilder<LevelSolution>& b) {
    b.Field("seed", &LevelSolution::seed)
        .Field("stars", &LevelSolution::stars)
        .Field("shots", &LevelSolution::shots);
}
