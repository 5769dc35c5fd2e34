#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "level/hud/BulletSprites.h"
#include "level/hud/UI_Bullet.h"

class Prefab;
class RectTransform;

// The HUD's row of shots left. Extra (golden) shots are spent first; at most nine icons stand
// for the normal shots, so a level with more shows full icons until it is down to nine.
class UI_BulletsList : public MonoBehaviour {
public:
    static constexpr int maxBulletsIcons = 9;

    std::shared_ptr<Prefab> bulletPrefab;
    Ref<Transform> bulletsListTransform;
    // Left to right; icons empty from the right.
    std::vector<Ref<UI_Bullet>> bulletsList;
    BulletSprites _sprites;
    int startNormalBullets = 0;
    // The next icon to empty.
    int currBullet = -1;
    int normalBullets = 0;
    int goldenBullets = 0;

    int BulletsLeft() const { return normalBullets + goldenBullets; }
    int GoldBulletsLeft() const { return goldenBullets; }

    // Rebuilds the row: one icon per extra shot and one per normal shot, up to nine of those.
    void InitializeBulletSprites(int allBullets, int extraBullets, BulletSprites sprites);
    // Spends one shot, an extra one first. With none left nothing changes.
    void UseBullet();
    // Refills the normal shots and every icon; extra shots already spent stay spent.
    void MaxNormalBullets();
    static void SetRectTransformWidth(RectTransform* rect, float width);

    static void Reflect(TypeBuilder<UI_BulletsList>& b);

private:
    void ClearIcons();
};
