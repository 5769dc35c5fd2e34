#pragma once
#include <memory>

#include "engine/core/TypeRegistry.h"
#include "foundation/globals/GameMode.h"

class Sprite;

// One age's pictures for the HUD's bullet row: an icon's shadow and its bullet. Extra shots look
// the same as normal ones.
struct BulletSprites {
    GameMode gameMode = GameMode::Non;
    std::shared_ptr<Sprite> shadowBulletSprite;
    std::shared_ptr<Sprite> normalBulletSprite;

    static void Reflect(TypeBuilder<BulletSprites>& b);
};
