/*
 * Registers no fields, because the component's presence alone is the mark.
 */
#include "content/projectiles/PiercedWithSpear.h"

#include "engine/data/Reflect.h"

void PiercedWithSpear::Reflect(TypeBuilder<PiercedWithSpear>&) {}
