#include "level/solutions/SolutionsTypes.h"

#include "engine/data/Reflect.h"
#include "level/solutions/LevelSolution.h"
#include "level/solutions/SolutionShot.h"

void RegisterSolutionsTypes(TypeRegistry& registry) {
    registry.Register<SolutionShot>("SolutionShot");
    registry.Register<LevelSolution>("LevelSolution");
}
