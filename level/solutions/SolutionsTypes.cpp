/*
 * Registers the recording types by name from the inside out: a turn, the shot that holds turns,
 * the solution that holds shots.
 */
#include "level/solutions/SolutionsTypes.h"

#include "engine/data/Reflect.h"
#include "level/solutions/LevelSolution.h"
#include "level/solutions/SolutionShot.h"
#include "level/solutions/SteerTurn.h"

void RegisterSolutionsTypes(TypeRegistry& registry) {
    registry.Register<SteerTurn>("SteerTurn");
    registry.Register<SolutionShot>("SolutionShot");
    registry.Register<LevelSolution>("LevelSolution");
}
