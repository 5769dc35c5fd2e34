/*
 * Registers the level content's types by passing one registry through each content folder's own
 * registration function. A new folder needs its include and its call here.
 */
#include "content/ContentTypes.h"

#include "content/bosses/BossesTypes.h"
#include "content/effects/EffectsTypes.h"
#include "content/enemies/EnemiesTypes.h"
#include "content/explosives/ExplosivesTypes.h"
#include "content/hazards/HazardsTypes.h"
#include "content/hostages/HostagesTypes.h"
#include "content/look/LookTypes.h"
#include "content/npc/NpcTypes.h"
#include "content/projectiles/ProjectilesTypes.h"
#include "content/props/PropsTypes.h"
#include "content/ragdoll/RagdollTypes.h"
#include "content/ropes/RopesTypes.h"
#include "engine/core/TypeRegistry.h"

void RegisterContentTypes(TypeRegistry& registry) {
    // The enemies come before the bosses, whose BossGorvaneController names StandardEnemy as its
    // base when it is reflected.
    RegisterNpcTypes(registry);
    RegisterRagdollTypes(registry);
    RegisterEnemiesTypes(registry);
    RegisterHostagesTypes(registry);
    RegisterProjectilesTypes(registry);
    RegisterExplosivesTypes(registry);
    RegisterRopesTypes(registry);
    RegisterHazardsTypes(registry);
    RegisterPropsTypes(registry);
    RegisterLookTypes(registry);
    RegisterBossesTypes(registry);
    RegisterEffectsTypes(registry);
}
