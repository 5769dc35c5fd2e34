#include "content/ContentTypes.h"

#include "content/effects/EffectsTypes.h"
#include "content/npc/NpcTypes.h"
#include "content/ragdoll/RagdollTypes.h"
#include "engine/core/TypeRegistry.h"

void RegisterContentTypes(TypeRegistry& registry) {
    RegisterNpcTypes(registry);
    RegisterRagdollTypes(registry);
    RegisterEffectsTypes(registry);
}
