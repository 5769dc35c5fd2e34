#include "content/bosses/BossesTypes.h"

#include "content/bosses/BossChairThrowingController.h"
#include "content/bosses/IBoss.h"

void RegisterBossesTypes(TypeRegistry& registry) {
    registry.RegisterEnum<BossType>({{"Rock", 0}, {"Gorvane", 1}, {"Fennick", 2}});
    registry.Register<BossChairThrowingController>("BossChairThrowingController");
}
