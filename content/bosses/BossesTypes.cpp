#include "content/bosses/BossesTypes.h"

#include "content/bosses/BossChairThrowingController.h"

void RegisterBossesTypes(TypeRegistry& registry) {
    registry.Register<BossChairThrowingController>("BossChairThrowingController");
}
