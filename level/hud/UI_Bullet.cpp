/*
 * Drives one shot icon made of two stacked images. Using or restoring the shot only toggles the
 * bullet image, so the enabled flag of that image is the whole state and IsFull reads it back.
 */
#include "level/hud/UI_Bullet.h"

#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {
void Show(Image* image, std::shared_ptr<Sprite> sprite) {
    if (!image) return;
    // The picture is set before the sizing, which depends on it.
    image->SetSprite(std::move(sprite));
    // Without a picture the icon keeps its authored size rather than collapsing to nothing.
    if (image->sprite()) image->SetNativeSize();
}
}  // namespace

void UI_Bullet::SetSprites(std::shared_ptr<Sprite> shadowSprite,
                           std::shared_ptr<Sprite> bulletSprite) {
    Show(shadowImage, std::move(shadowSprite));
    Show(bulletImage, std::move(bulletSprite));
}

void UI_Bullet::UseBullet() {
    if (bulletImage) bulletImage->SetEnabled(false);
}

void UI_Bullet::RestoreBullet() {
    if (bulletImage) bulletImage->SetEnabled(true);
}

bool UI_Bullet::IsFull() const {
    // An icon without a bullet image counts as empty.
    return bulletImage && bulletImage->enabled();
}

void UI_Bullet::Reflect(TypeBuilder<UI_Bullet>& b) {
    b.Field("shadowImage", &UI_Bullet::shadowImage).Field("bulletImage", &UI_Bullet::bulletImage);
    b.Method("UseBullet", &UI_Bullet::UseBullet).Method("RestoreBullet", &UI_Bullet::RestoreBullet);
}
