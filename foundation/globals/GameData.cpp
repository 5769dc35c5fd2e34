/*
 * Answers layer queries by passing the header's name constants to LayerMask. No result is cached
 * here, so each call costs a lookup, and a caller that stores the number keeps the value of that
 * moment even if the table changes later. The functions differ only in the constant they pass and
 * can be called in any order.
 */
#include "foundation/globals/GameData.h"

#include "engine/physics/LayerMask.h"

int GameData::BULLET_LAYER() {
    return LayerMask::NameToLayer(BULLET_LAYER_NAME);
}
int GameData::DEFAULT_LAYER() {
    return LayerMask::NameToLayer(DEFAULT_LAYER_NAME);
}
int GameData::ENEMY_LAYER() {
    return LayerMask::NameToLayer(ENEMY_LAYER_NAME);
}
int GameData::ROCKET_LAYER() {
    return LayerMask::NameToLayer(ROCKET_LAYER_NAME);
}
int GameData::PLAYER_LAYER() {
    return LayerMask::NameToLayer(PLAYER_LAYER_NAME);
}
int GameData::GRENADE_LAYER() {
    return LayerMask::NameToLayer(GRENADE_LAYER_NAME);
}
int GameData::TRAMPOLINE_LAYER() {
    return LayerMask::NameToLayer(TRAMPOLINE_LAYER_NAME);
}
int GameData::SPEAR_LAYER() {
    return LayerMask::NameToLayer(SPEAR_LAYER_NAME);
}
int GameData::SPIKE_LAYER() {
    return LayerMask::NameToLayer(SPIKE_LAYER_NAME);
}
int GameData::ROPE_LAYER() {
    return LayerMask::NameToLayer(ROPE_LAYER_NAME);
}
int GameData::PHYSICALOBJECT_LAYER() {
    return LayerMask::NameToLayer(PHYSICALOBJECT_LAYER_NAME);
}
int GameData::ENEMYWEAPON_LAYER() {
    return LayerMask::NameToLayer(ENEMYWEAPON_LAYER_NAME);
}
