#include "content/bosses/BossesTypes.h"

#include "content/bosses/BossChairThrowingController.h"
#include "content/bosses/BossGorvaneController.h"
#include "engine/data/Reflect.h"

void RegisterBossesTypes(TypeRegistry& registry) {
    registry.Register<BossChairThrowingController>("BossChairThrowingController");
    registry.Register<BossGorvaneController>("BossGorvaneController");
}
