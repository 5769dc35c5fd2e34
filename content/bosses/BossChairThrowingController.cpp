#include "content/bosses/BossChairThrowingController.h"

#include "engine/data/Reflect.h"
#include "level/hud/UI_BulletsList.h"

void BossChairThrowingController::SetBulletList(UI_BulletsList* list) {
    bulletList = list;
    if (bulletList) bulletList->InitializeBulletSprites(stagesCount, 0, bulletSprites);
}

void BossChairThrowingController::Reflect(TypeBuilder<BossChairThrowingController>& b) {
    b.Field("bulletSprites", &BossChairThrowingController::bulletSprites)
        .Field("bulletList", &BossChairThrowingController::bulletList)
        .Field("stagesCount", &BossChairThrowingController::stagesCount);
}
