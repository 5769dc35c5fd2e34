/*
 * Exposes a stick turn's delay and angle to reflection by name.
 */
#include "level/solutions/SteerTurn.h"

#include "engine/data/Reflect.h"

void SteerTurn::Reflect(TypeBuilder<SteerTurn>& b) {
    b.Field("after", &SteerTurn::after).Field("angle", &SteerTurn::angle);
}
