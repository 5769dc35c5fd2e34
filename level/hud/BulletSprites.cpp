/*
 * Exposes the game mode and both pictures of a BulletSprites value to reflection under their field
 * names.
 */
#include "level/hud/BulletSprites.h"

#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"

void BulletSprites::Reflect(TypeBuilder<BulletSprites>& b) {
    b.Field("gameMode", &BulletSprites::gameMode)
        .Field("shadowBulletSprite", &BulletSprites::shadowBulletSprite)
        .Field("normalBulletSprite", &BulletSprites::normalBulletSprite);
}
