/*
 * Registers each field of an achievement's record for reflection under its member name. A field
 * added to the struct needs an entry here too, or reflection does not know about it.
 */
#include "foundation/save/AchievementSaveData.h"

#include "engine/data/Reflect.h"

void AchievementSaveData::Reflect(TypeBuilder<AchievementSaveData>& b) {
    b.Field("GPGSName", &AchievementSaveData::GPGSName)
        .Field("GPGSId", &AchievementSaveData::GPGSId)
        .Field("revealed", &AchievementSaveData::revealed)
        .Field("completionValue", &AchievementSaveData::completionValue)
        .Field("valueNeededToUnlock", &AchievementSaveData::valueNeededToUnlock)
        .Field("isRewardClaimed", &AchievementSaveData::isRewardClaimed)
        .Field("coinsReward", &AchievementSaveData::coinsReward)
        .Field("lastSaved", &AchievementSaveData::lastSaved);
}
