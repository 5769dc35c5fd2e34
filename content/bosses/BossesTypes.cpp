#include "content/bosses/BossesTypes.h"

#include "content/bosses/BossChairThrowingController.h"
#include "engine/data/Reflect.h"

void RegisterBossesTypes(TypeRegistry& registry) {
    registry.Register<BossChairThrowingController>("BossChairThrowingController");
}
