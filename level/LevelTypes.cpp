/*
 * Registers the types of the level code in a single call. Data assets, progress records and the
 * loading controller are registered directly, and the same registry is then passed to one function
 * for each feature folder, which adds that folder's types.
 */
#include "level/LevelTypes.h"

#include "engine/data/Reflect.h"

#include "level/bonus/BonusTypes.h"
#include "level/boot/LoadingSceneController.h"
#include "level/controller/ControllerTypes.h"
#include "level/data/BaseGameModeData.h"
#include "level/data/GameModeData.h"
#include "level/data/GameModeDataManager.h"
#include "level/data/InfinityGameModeData.h"
#include "level/data/WorldData.h"
#include "level/data/WorldVisuals.h"
#include "level/data/WorldsVisuals.h"
#include "level/hero/HeroTypes.h"
#include "level/hud/HudTypes.h"
#include "level/input/LevelInputTypes.h"
#include "level/panels/LevelPanelsTypes.h"
#include "level/progress/GameProgress.h"
#include "level/progress/LevelProgress.h"
#include "level/solutions/SolutionsTypes.h"
#include "level/tutorial/TutorialTypes.h"

void RegisterLevelTypes(TypeRegistry& registry) {
    // The string is independent of the class: nothing ties the two together at compile time, so a
    // mistyped name or a swap of WorldVisuals and WorldsVisuals still compiles.
    registry.Register<WorldData>("WorldData");
    registry.Register<WorldVisuals>("WorldVisuals");
    registry.Register<WorldsVisuals>("WorldsVisuals");
    registry.Register<BaseGameModeData>("BaseGameModeData");
    registry.Register<GameModeData>("GameModeData");
    registry.Register<InfinityGameModeData>("InfinityGameModeData");
    registry.Register<GameModeDataManager>("GameModeDataManager");
    registry.Register<LevelProgress>("LevelProgress");
    registry.Register<LvlStatusListSerializable>("LvlStatusListSerializable");
    registry.Register<GameProgress>("GameProgress");
    registry.Register<LoadingSceneController>("LoadingSceneController");
    // A new type in one of these folders belongs in that folder's function, which needs no change
    // here.
    RegisterLevelInputTypes(registry);
    RegisterHeroTypes(registry);
    RegisterHudTypes(registry);
    RegisterLevelPanelsTypes(registry);
    RegisterControllerTypes(registry);
    RegisterTutorialTypes(registry);
    RegisterBonusTypes(registry);
    RegisterSolutionsTypes(registry);
}
