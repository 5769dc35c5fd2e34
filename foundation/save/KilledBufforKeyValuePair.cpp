/*
 * Registers the mode and its kill count for reflection, each under its member name.
 */
#include "foundation/save/KilledBufforKeyValuePair.h"

#include "engine/data/Reflect.h"

void KilledBufforKeyValuePair::Reflect(TypeBuilder<KilledBufforKeyValuePair>& b) {
    b.Field("mode", &KilledBufforKeyValuePair::mode)
        .Field("enemiesKilled", &KilledBufforKeyValuePair::enemiesKilled);
}
