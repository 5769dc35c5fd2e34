/*
 * Keeps the counts of normal and extra shots in step with a row of icons. InitializeBulletSprites
 * sets the counts and builds the row, UseBullet lowers a count and empties an icon when needed,
 * and MaxNormalBullets refills. There can be more shots than icons, so currBullet tracks the row
 * separately from the counts.
 */
#include "level/hud/UI_BulletsList.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"

void UI_BulletsList::InitializeBulletSprites(int allBullets, int extraBullets,
                                             BulletSprites sprites) {
    // The move empties the parameter, so the loop below reads the pictures from _sprites.
    _sprites = std::move(sprites);
    extraBullets = std::max(0, extraBullets);
    // allBullets includes the extra shots: 12 with 2 extra means 10 normal and 2 golden.
    normalBullets = startNormalBullets = std::max(0, allBullets - extraBullets);
    goldenBullets = extraBullets;
    ClearIcons();

    // Only normal shots are capped: 10 normal and 2 extra give 9 + 2 = 11 icons.
    int icons = extraBullets + std::min(maxBulletsIcons, normalBullets);
    if (icons > 0 && !bulletPrefab) {
        Log::Error("UI_BulletsList on '" + gameObject()->name() + "' has no bulletPrefab.");
        icons = 0;
    }
    Transform* parent = bulletsListTransform ? bulletsListTransform.get() : transform();
    for (int i = 0; i < icons; ++i) {
        GameObject* go = Instantiate(bulletPrefab, parent);
        UI_Bullet* icon = go ? go->GetComponent<UI_Bullet>() : nullptr;
        if (!icon) {
            Log::Error("UI_BulletsList: the bulletPrefab has no UI_Bullet.");
            if (go) Object::Destroy(go);
            // One failure ends the loop, since the same template would fail again.
            break;
        }
        icon->SetSprites(_sprites.shadowBulletSprite, _sprites.normalBulletSprite);
        bulletsList.push_back(icon);
    }
    // Taken from the icons really made, so a failed build is covered; an empty row gives -1.
    currBullet = static_cast<int>(bulletsList.size()) - 1;
}

void UI_BulletsList::ClearIcons() {
    for (const Ref<UI_Bullet>& icon : bulletsList) {
        if (!icon) continue;
        // Hidden at once, so a layout reading the row this frame no longer counts it.
        icon->gameObject()->SetActive(false);
        Object::Destroy(icon->gameObject());
    }
    // Drops the references at once, so the new row starts from index 0.
    bulletsList.clear();
}

void UI_BulletsList::UseBullet() {
    if (BulletsLeft() <= 0) return;
    if (goldenBullets > 0) {
        --goldenBullets;
    } else {
        --normalBullets;
    }
    // An icon empties whenever fewer shots are left than icons are full: with nine icons or
    // fewer that is every shot once at most eight are left, and a row with more extra shots
    // than that still ends empty.
    if (BulletsLeft() >= currBullet + 1 || currBullet < 0) return;
    // With 12 shots and 11 icons, the first shot leaves 11 and returns above; the second leaves 10
    // and empties icon 10.
    if (currBullet < static_cast<int>(bulletsList.size())) {
        if (UI_Bullet* icon = bulletsList[currBullet]) icon->UseBullet();
    }
    // Moves on even when the icon is gone, so later shots still reach the icons to its left.
    --currBullet;
}

void UI_BulletsList::MaxNormalBullets() {
    // This count comes from InitializeBulletSprites; before that call a refill gives 0 shots.
    normalBullets = startNormalBullets;
    for (const Ref<UI_Bullet>& icon : bulletsList) {
        if (icon) icon->RestoreBullet();
    }
    currBullet = static_cast<int>(bulletsList.size()) - 1;
}

void UI_BulletsList::SetRectTransformWidth(RectTransform* rect, float width) {
    if (!rect) return;
    // Only the width changes; the present height is written back.
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void UI_BulletsList::Reflect(TypeBuilder<UI_BulletsList>& b) {
    using L = UI_BulletsList;
    b.Field("bulletPrefab", &L::bulletPrefab)
        .Field("bulletsListTransform", &L::bulletsListTransform)
        .Field("_sprites", &L::_sprites)
        .Field("startNormalBullets", &L::startNormalBullets)
        .Field("currBullet", &L::currBullet)
        .Field("normalBullets", &L::normalBullets)
        .Field("goldenBullets", &L::goldenBullets);
    b.Method("UseBullet", &L::UseBullet).Method("MaxNormalBullets", &L::MaxNormalBullets);
}
