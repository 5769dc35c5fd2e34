#pragma once
#include "content/npc/EnemyController.h"
#include "level/hud/BulletSprites.h"

class UI_BulletsList;

// The boss that throws chairs: the HUD's bullet row shows its chairs, one per stage.
// Only the HUD's hand-over stands so far; the fight itself is still to come.
class BossChairThrowingController : public EnemyController {
public:
    BulletSprites bulletSprites;
    Ref<UI_BulletsList> bulletList;
    // Stands for the length of the boss's stages until they are in.
    int stagesCount = 1;

    // Keeps the row and fills it with one chair per stage, no extra shots.
    void SetBulletList(UI_BulletsList* list);

    static void Reflect(TypeBuilder<BossChairThrowingController>& b);
};
