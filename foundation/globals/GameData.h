/*
 * Holds the layer names, the lookups that turn them into layer numbers, and fixed game values. The
 * names and values are compile-time constants, while the layer numbers are fetched at run time and
 * so cannot be used in constant expressions.
 */
#pragma once

// Game constants and the physics layers by name.
class GameData {
public:
    // These strings are the lookup keys: editing one changes which layer its accessor asks for.
    static constexpr const char* BULLET_LAYER_NAME = "Bullet";
    static constexpr const char* DEFAULT_LAYER_NAME = "Default";
    static constexpr const char* ENEMY_LAYER_NAME = "Enemy";
    static constexpr const char* ROCKET_LAYER_NAME = "Rocket";
    static constexpr const char* PLAYER_LAYER_NAME = "Player";
    static constexpr const char* GRENADE_LAYER_NAME = "Grenade";
    static constexpr const char* TRAMPOLINE_LAYER_NAME = "Trampoline";
    static constexpr const char* SPEAR_LAYER_NAME = "Spear";
    static constexpr const char* ROPE_LAYER_NAME = "Rope";
    // The text differs from the constant's name, so search for this string when matching it to the
    // layer table.
    static constexpr const char* PHYSICALOBJECT_LAYER_NAME = "DynamicPhysicalObject";
    static constexpr const char* ENEMYWEAPON_LAYER_NAME = "EnemyWeapon";
    // Plural in the table, unlike the constant's name.
    static constexpr const char* SPIKE_LAYER_NAME = "Spikes";

    // Asked of the engine's layer table at every read, so a table changed by content is seen.
    static int BULLET_LAYER();
    static int DEFAULT_LAYER();
    static int ENEMY_LAYER();
    static int ROCKET_LAYER();
    static int PLAYER_LAYER();
    static int GRENADE_LAYER();
    static int TRAMPOLINE_LAYER();
    static int SPEAR_LAYER();
    static int SPIKE_LAYER();
    static int ROPE_LAYER();
    static int PHYSICALOBJECT_LAYER();
    static int ENEMYWEAPON_LAYER();

    static constexpr int PLAYER_LIFES = 2;
    static constexpr int NORMAL_BULLETS = 1;
    static constexpr int ZERO_STARS_MONEY = 0;
    // The amounts rise by 20 per star: 0, 20, 40, 60.
    static constexpr int ONE_STAR_MONEY = 20;
    static constexpr int TWO_STARS_MONEY = 40;
    static constexpr int THREE_STARS_MONEY = 60;
    static constexpr int GEMS_FOR_WORLD_END = 10;
    static constexpr int REVIVE_PRICE = 600;
    static constexpr int SKIP_LEVEL_PRICE = 10;
};
