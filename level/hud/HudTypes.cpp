/*
 * Gathers the HUD's type registrations in one function, so that start-up code needs a single call
 * and not every HUD header. Each type is registered under a string equal to its C++ name.
 */
#include "level/hud/HudTypes.h"

#include "engine/data/Reflect.h"
#include "level/hud/BulletSprites.h"
#include "level/hud/GameRoomUIController.h"
#include "level/hud/UI_Bullet.h"
#include "level/hud/UI_BulletsList.h"
#include "level/hud/UI_CharacterLifes.h"
#include "level/hud/UI_EnemiesKilledCount.h"
#include "level/hud/UI_Heart.h"
#include "level/hud/UI_LevelNumber.h"
#include "level/hud/UI_Timer.h"

void RegisterHudTypes(TypeRegistry& registry) {
    // A plain struct rather than a component; UI_BulletsList holds one in its reflected _sprites
    // field.
    registry.Register<BulletSprites>("BulletSprites");
    registry.Register<UI_Bullet>("UI_Bullet");
    registry.Register<UI_BulletsList>("UI_BulletsList");
    registry.Register<GameRoomUIController>("GameRoomUIController");
    registry.Register<UI_LevelNumber>("UI_LevelNumber");
    registry.Register<UI_Heart>("UI_Heart");
    registry.Register<UI_CharacterLifes>("UI_CharacterLifes");
    registry.Register<UI_EnemiesKilledCount>("UI_EnemiesKilledCount");
    registry.Register<UI_Timer>("UI_Timer");
}
