/*
 * Makes the save types known to the type registry under fixed names. It has to run before anything
 * looks one of them up by name there.
 */
#include "foundation/save/SaveTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/save/AchievementSaveData.h"
#include "foundation/save/CabinetSaveData.h"
#include "foundation/save/KilledBufforKeyValuePair.h"
#include "foundation/save/MoneyStorage.h"
#include "foundation/save/PlayerData.h"
#include "foundation/save/SerializableTimeSpan.h"
#include "foundation/save/UserPreferences.h"

void RegisterSaveTypes(TypeRegistry& registry) {
    // The time span and the money store come before PlayerData, which has them as fields;
    // UserPreferences, which holds the whole record, comes last.
    registry.Register<SerializableTimeSpan>("SerializableTimeSpan");
    registry.Register<ModeMoneyStorage>("ModeMoneyStorage");
    registry.Register<MoneyStorage>("MoneyStorage");
    registry.Register<KilledBufforKeyValuePair>("KilledBufforKeyValuePair");
    registry.Register<AchievementSaveData>("AchievementSaveData");
    registry.Register<CabinetSaveData>("CabinetSaveData");
    registry.Register<PlayerData>("PlayerData");
    registry.Register<UserPreferences>("UserPreferences");
}
