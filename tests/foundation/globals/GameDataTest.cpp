/*
 * Shows that the GameData layer functions look their number up by name at the time of the call.
 * Before a physics world exists, they answer from the engine's default table; after a world with
 * its own table is added, the same functions must give that table's indices.
 */
#include "foundation/globals/GameData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/PhysicsWorld2D.h"
#include "tests/support/TestEngine.h"

namespace {

struct LayerCase {
    const char* name;
    // A pointer to the function, not its result, so that the lookup happens inside the test, after
    // the world has been added.
    int (*read)();
    int index;  // where the test's table puts it
};

const LayerCase kLayers[] = {
    {GameData::DEFAULT_LAYER_NAME, &GameData::DEFAULT_LAYER, 0},
    {GameData::BULLET_LAYER_NAME, &GameData::BULLET_LAYER, 8},
    {GameData::ENEMY_LAYER_NAME, &GameData::ENEMY_LAYER, 9},
    {GameData::ROCKET_LAYER_NAME, &GameData::ROCKET_LAYER, 10},
    {GameData::PLAYER_LAYER_NAME, &GameData::PLAYER_LAYER, 11},
    {GameData::GRENADE_LAYER_NAME, &GameData::GRENADE_LAYER, 12},
    {GameData::TRAMPOLINE_LAYER_NAME, &GameData::TRAMPOLINE_LAYER, 13},
    {GameData::SPEAR_LAYER_NAME, &GameData::SPEAR_LAYER, 14},
    {GameData::ROPE_LAYER_NAME, &GameData::ROPE_LAYER, 15},
    {GameData::PHYSICALOBJECT_LAYER_NAME, &GameData::PHYSICALOBJECT_LAYER, 16},
    {GameData::ENEMYWEAPON_LAYER_NAME, &GameData::ENEMYWEAPON_LAYER, 17},
    {GameData::SPIKE_LAYER_NAME, &GameData::SPIKE_LAYER, 31},
};

TEST(GameData, LayersAreAskedOfTheTableAtEveryRead) {
    TestEngine engine;
    EXPECT_EQ(GameData::DEFAULT_LAYER(), 0);
    // An unknown layer name answers -1, which callers must not use as a shift count when building
    // a mask.
    EXPECT_EQ(GameData::BULLET_LAYER(), -1) << "no world yet: the engine's own table";

    Physics2DSettings settings;
    // Writes the names into the settings before the world receives them. The same index serves to
    // fill the table and to check the answer.
    for (const LayerCase& c : kLayers) settings.layers[static_cast<size_t>(c.index)] = c.name;
    engine.engine().AddModule(std::make_unique<PhysicsWorld2D>(engine.engine(), settings));
    for (const LayerCase& c : kLayers) EXPECT_EQ(c.read(), c.index) << c.name;
}

}  // namespace
