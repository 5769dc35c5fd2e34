#pragma once
#include <memory>

#include "engine/core/Core.h"

class Image;
class Sprite;

// One icon of the bullet row: the shadow always shows, the bullet while the shot is available.
class UI_Bullet : public MonoBehaviour {
public:
    Ref<Image> shadowImage;
    Ref<Image> bulletImage;

    // Sets both pictures and sizes each image to its picture.
    void SetSprites(std::shared_ptr<Sprite> shadowSprite, std::shared_ptr<Sprite> bulletSprite);
    void UseBullet();
    void RestoreBullet();
    // Whether the bullet picture shows.
    bool IsFull() const;

    static void Reflect(TypeBuilder<UI_Bullet>& b);
};
