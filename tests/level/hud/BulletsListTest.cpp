// The HUD's bullet row on its real templates: which icons empty as shots are spent.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/hud/GameRoomUIController.h"
#include "level/hud/UI_BulletsList.h"
#include "tests/level/LevelUiTestSupport.h"

namespace {

// Drives the bullet row of a spawned HUD: InitializeBulletSprites lays out the icons, UseBullet
// spends shots, and the tests compare the icons, written as a string, with the counts the row
// keeps. The total passed in includes the extra shots, which are spent before the normal ones.
// Icons and counts are checked separately because a row can hold more shots than it has icons, and
// a refill fills icons whose extra shots stay spent.
class BulletsListTest : public LevelUiTest {
protected:
    BulletsListTest() {
        hud = Spawn("Prefabs/UI/HUD/GameRoomUI")->GetComponent<GameRoomUIController>();
        row = hud->Bullets();
        sprites.gameMode = GameMode::MiddleAge;
        sprites.shadowBulletSprite =
            Resources::Load<Sprite>("Sprites/UI/Bullets/MiddleAge_BulletShadow");
        sprites.normalBulletSprite = Resources::Load<Sprite>("Sprites/UI/Bullets/MiddleAge_Bullet");
    }
    // 'F' for an icon that shows its bullet, '.' for an empty one, left to right.
    std::string Icons() const {
        std::string shown;
        // A null entry reads as empty, so a missing icon shows up as a mismatch in the string.
        for (const Ref<UI_Bullet>& icon : row->bulletsList)
            shown += icon && icon->IsFull() ? 'F' : '.';
        return shown;
    }
    // Counts active children of the row's transform instead of entries in its list, so icons left
    // over from an earlier row would be noticed.
    int LiveIcons() const {
        int n = 0;
        for (int i = 0; i < row->bulletsListTransform->childCount(); ++i)
            n += row->bulletsListTransform->GetChild(i)->gameObject()->activeSelf();
        return n;
    }

    GameRoomUIController* hud = nullptr;
    UI_BulletsList* row = nullptr;
    BulletSprites sprites;
};

// The length of the first string is also the expected number of icons, so the list of shots must
// not be empty.
struct RowCase {
    const char* name;
    int allBullets;
    int extraBullets;
    // After each shot: the icons, then the shots left.
    std::vector<std::pair<std::string, int>> shots;
};

TEST_F(BulletsListTest, ShotsEmptyIconsFromTheRight) {
    const std::vector<RowCase> cases = {
        {"three extra shots",
         4,
         3,
         {{"FFF.", 3}, {"FF..", 2}, {"F...", 1}, {"....", 0}, {"....", 0}}},
        {"twelve normal shots show nine icons",
         12,
         0,
         {{"FFFFFFFFF", 11},
          {"FFFFFFFFF", 10},
          {"FFFFFFFFF", 9},
          {"FFFFFFFF.", 8},
          {"FFFFFFF..", 7}}},
        {"ten extra shots end empty",
         11,
         10,
         {{"FFFFFFFFFF.", 10},
          {"FFFFFFFFF..", 9},
          {"FFFFFFFF...", 8},
          {"FFFFFFF....", 7},
          {"FFFFFF.....", 6},
          {"FFFFF......", 5},
          {"FFFF.......", 4},
          {"FFF........", 3},
          {"FF.........", 2},
          {"F..........", 1},
          {"...........", 0},
          {"...........", 0}}},
        {"a single shot, then a use with none left", 1, 0, {{".", 0}, {".", 0}}},
    };
    // The cases share one row, so each layout after the first has to replace icons that were
    // already spent.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        row->InitializeBulletSprites(c.allBullets, c.extraBullets, sprites);
        EXPECT_EQ(Icons(), std::string(c.shots.front().first.size(), 'F'));
        EXPECT_EQ(row->BulletsLeft(), c.allBullets);
        for (size_t i = 0; i < c.shots.size(); ++i) {
            SCOPED_TRACE("shot " + std::to_string(i + 1));
            // An icon empties once fewer shots are left than there are icons. With 12 shots on
            // nine icons, three uses leave 11, 10 and 9 and change nothing; the fourth leaves 8
            // and empties the rightmost.
            row->UseBullet();
            EXPECT_EQ(Icons(), c.shots[i].first);
            EXPECT_EQ(row->BulletsLeft(), c.shots[i].second);
            // Using a bullet with none left is allowed: the count stays at 0 and the index goes no
            // lower than −1.
            EXPECT_GE(row->currBullet, -1);
        }
        // Lets the removal of the previous row's icons take effect before the children are
        // counted.
        engine.Step();
        EXPECT_EQ(LiveIcons(), static_cast<int>(c.shots.front().first.size()))
            << "a new row replaces the icons of the one before";
    }
}

TEST_F(BulletsListTest, ExtraShotsGoFirst) {
    // Five in all with two extra leaves three normal shots, untouched until both extra ones are
    // gone.
    row->InitializeBulletSprites(5, 2, sprites);
    EXPECT_EQ(row->GoldBulletsLeft(), 2);
    row->UseBullet();
    row->UseBullet();
    EXPECT_EQ(row->GoldBulletsLeft(), 0);
    EXPECT_EQ(row->normalBullets, 3);
    row->UseBullet();
    EXPECT_EQ(row->normalBullets, 2);
}

TEST_F(BulletsListTest, IconsWearTheAgesPicturesAtTheirOwnSize) {
    // One of the three shots is extra, yet its icon must wear the same pictures as the others.
    row->InitializeBulletSprites(3, 1, sprites);
    ASSERT_EQ(row->bulletsList.size(), 3u);
    for (const Ref<UI_Bullet>& icon : row->bulletsList) {
        EXPECT_EQ(icon->shadowImage->sprite(), sprites.shadowBulletSprite);
        EXPECT_EQ(icon->bulletImage->sprite(), sprites.normalBulletSprite);
        Vector2 size = icon->bulletImage->rectTransform()->sizeDelta();
        EXPECT_FLOAT_EQ(size.x, sprites.normalBulletSprite->rect().width);
        EXPECT_FLOAT_EQ(size.y, sprites.normalBulletSprite->rect().height);
    }
    row->InitializeBulletSprites(2, 0, BulletSprites{});
    EXPECT_EQ(row->bulletsList.size(), 2u) << "an age without pictures still counts its shots";
}

TEST_F(BulletsListTest, RefillBringsBackTheNormalShotsOnly) {
    row->InitializeBulletSprites(5, 2, sprites);
    // Three uses take both extra shots and one of the three normal ones, leaving two.
    for (int i = 0; i < 3; ++i) row->UseBullet();
    EXPECT_EQ(Icons(), "FF...");
    EXPECT_EQ(row->BulletsLeft(), 2);
    row->MaxNormalBullets();
    // The refill fills all five icons while the count returns to the three normal shots, so icons
    // and count differ from here on: the next use leaves four full icons and two shots.
    EXPECT_EQ(Icons(), "FFFFF");
    EXPECT_EQ(row->BulletsLeft(), 3) << "the extra shots spent stay spent";
    EXPECT_EQ(row->GoldBulletsLeft(), 0);
    row->UseBullet();
    EXPECT_EQ(Icons(), "FFFF.");
    EXPECT_EQ(row->BulletsLeft(), 2);
}

TEST_F(BulletsListTest, RowWidthKeepsItsHeight) {
    auto* rect = row->GetComponent<RectTransform>();
    // Read from the template beforehand, so the check holds whatever height the row is given
    // there.
    float height = rect->sizeDelta().y;
    UI_BulletsList::SetRectTransformWidth(rect, 321);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 321);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, height);
}

}  // namespace
