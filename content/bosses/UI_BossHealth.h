#pragma once
#include "foundation/panels/UI_LevelStatusList.h"

// A boss's health as a row of pips, one per hit point.
class UI_BossHealth : public UI_LevelStatusList {
public:
    // Every pip shows its active picture.
    void MaxHealth();
    // The last counted pip shows its completed picture and stops counting.
    void RemoveHealth();

    static void Reflect(TypeBuilder<UI_BossHealth>& b);
};
