/*
 * Drains a row of pips from its end: the inherited count points just past the last live pip, and
 * each removal marks that pip and lowers the count.
 */
#include "content/bosses/UI_BossHealth.h"

#include "engine/data/Reflect.h"

void UI_BossHealth::MaxHealth() {
    for (Ref<UI_LevelStatus>& pip : LevelStatusList)
        if (pip) pip->SetActive();
}

void UI_BossHealth::RemoveHealth() {
    // With a count of 3 the pip at index 2 goes first, then 1, then 0.
    int index = initializedLevelsCount - 1;
    // A bar already empty stays empty.
    if (index < 0) return;
    if (index < static_cast<int>(LevelStatusList.size()) && LevelStatusList[index])
        LevelStatusList[index]->SetCompleted();
    // Lowered even if the pip itself is missing, so a gap in the list still uses up one hit.
    initializedLevelsCount -= 1;
}

void UI_BossHealth::Reflect(TypeBuilder<UI_BossHealth>& b) {
    b.Base<UI_LevelStatusList>();
    b.Method("MaxHealth", &UI_BossHealth::MaxHealth)
        .Method("RemoveHealth", &UI_BossHealth::RemoveHealth);
}
