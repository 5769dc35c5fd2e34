/*
 * Serves a random blood effect prefab from a list filled through reflection, leaving the choice to
 * ListExtension and spawning to the caller.
 */
#include "content/enemies/BloodPartcilesObject.h"

#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "foundation/framework/ListExtension.h"

std::shared_ptr<Prefab> BloodPartcilesObject::GetRandomPrefab() const {
    return ListExtension::GetRandom(partciles);
}

void BloodPartcilesObject::Reflect(TypeBuilder<BloodPartcilesObject>& b) {
    b.Field("partciles", &BloodPartcilesObject::partciles);
}
