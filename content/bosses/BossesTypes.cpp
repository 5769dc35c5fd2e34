#include "content/bosses/BossesTypes.h"

#include "content/bosses/BossChairThrowingController.h"
#include "content/bosses/BossGorvaneController.h"
#include "content/bosses/IBoss.h"
#include "engine/data/Reflect.h"

void RegisterBossesTypes(TypeRegistry& registry) {
    registry.RegisterEnum<BossType>(
        {{"Rock", BossType::Rock}, {"Gorvane", BossType::Gorvane}, {"Fennick", BossType::Fennick}});
    registry.Register<BossChairThrowingController>("BossChairThrowingController");
    registry.Register<BossGorvaneController>("BossGorvaneController");
}
