#include "content/ContentTypes.h"

#include "content/bosses/BossesTypes.h"
#include "engine/core/TypeRegistry.h"

void RegisterContentTypes(TypeRegistry& registry) {
    RegisterBossesTypes(registry);
}
