/*
 * Registers the bonus level types by name, as one of the steps of RegisterLevelTypes.
 */
#include "level/bonus/BonusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "level/bonus/BonusGameController.h"
#include "level/bonus/BonusLevelData.h"
#include "level/bonus/BonusLevelsLibrary.h"
#include "level/bonus/CoinTrail.h"
#include "level/bonus/CoinsContainer.h"
#include "level/bonus/CoinsCounter.h"
#include "level/bonus/LevelInfoPanel.h"

void RegisterBonusTypes(TypeRegistry& registry) {
    // This type has no fields, but it is registered like the others so that an asset naming it can
    // be matched to a class.
    registry.Register<BonusLevelData>("BonusLevelData");
    registry.Register<BonusLevelsLibrary>("BonusLevelsLibrary");
    registry.Register<BonusGameController>("BonusGameController");
    registry.Register<LevelInfoPanel>("LevelInfoPanel");
    registry.Register<CoinsCounter>("CoinsCounter");
    registry.Register<CoinsContainer>("CoinsContainer");
    registry.Register<CoinTrail>("CoinTrail");
}
