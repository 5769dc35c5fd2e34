/*
 * Lists a recorded shot's fields by name for reflection, the nested stick turns included.
 */
#include "level/solutions/SolutionShot.h"

#include "engine/data/Reflect.h"

void SolutionShot::Reflect(TypeBuilder<SolutionShot>& b) {
    b.Field("angle", &SolutionShot::angle)
        .Field("length", &SolutionShot::length)
        .Field("turns", &SolutionShot::turns)
        .Field("wait", &SolutionShot::wait);
}
