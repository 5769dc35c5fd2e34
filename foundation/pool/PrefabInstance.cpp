/*
 * Registers a pool entry's four settings for reflection, each under the name of its member.
 */
#include "foundation/pool/PrefabInstance.h"

#include "engine/data/Reflect.h"

void PrefabInstance::Reflect(TypeBuilder<PrefabInstance>& b) {
    b.Field("poolSize", &PrefabInstance::poolSize)
        .Field("lifeTime", &PrefabInstance::lifeTime)
        .Field("prefab", &PrefabInstance::prefab)
        .Field("prefabID", &PrefabInstance::prefabID);
}
