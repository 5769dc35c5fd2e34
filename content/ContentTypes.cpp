#include "content/ContentTypes.h"

#include "content/enemies/EnemiesTypes.h"
#include "content/look/LookTypes.h"
#include "content/projectiles/ProjectilesTypes.h"
#include "content/ropes/RopesTypes.h"
#include "engine/core/TypeRegistry.h"

void RegisterContentTypes(TypeRegistry& registry) {
    RegisterEnemiesTypes(registry);
    RegisterProjectilesTypes(registry);
    RegisterRopesTypes(registry);
    RegisterLookTypes(registry);
}
