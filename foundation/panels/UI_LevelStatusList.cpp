/*
 * Builds a row of pips by inserting copies of a prefab between the two end pips, then lights them
 * by index. LevelStatusList is a cache of the active children in child order, and SetLevelAsActive
 * reads only that cache. RefreshStatusList therefore has to run after pips are added, removed or
 * toggled; Start and Initialize both do so.
 */
#include "foundation/panels/UI_LevelStatusList.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"

void UI_LevelStatusList::Start() {
    RefreshStatusList();
}

void UI_LevelStatusList::Initialize(int levelsCount) {
    if (levelsCount <= 1) {
        Log::Error("Cannot Initialize LevelStatusList with provided levelsCount: " +
                   std::to_string(levelsCount));
        return;
    }
    // A two-pip row adds nothing, so only longer rows need the prefab.
    if (levelsCount > minimumLevelsCount && !LevelStatusPrefab) {
        Log::Error("UI_LevelStatusList on '" + gameObject()->name() +
                   "' has no LevelStatusPrefab.");
        return;
    }
    initializedLevelsCount = levelsCount;
    // Each copy goes in at index 1, right after the first pip, which pushes earlier copies and the
    // last pip along. A count of 5 adds 3 copies.
    for (int i = 0; i < levelsCount - minimumLevelsCount; ++i) {
        GameObject* pip = Instantiate(*LevelStatusPrefab, transform());
        if (pip) pip->transform()->SetSiblingIndex(1);
    }
    RefreshStatusList();
}

void UI_LevelStatusList::RefreshStatusList() {
    LevelStatusList.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        GameObject* child = transform()->GetChild(i)->gameObject();
        // Inactive children take no index, and a row that is itself inactive in the hierarchy ends
        // up with an empty list.
        if (!child->activeInHierarchy()) continue;
        if (auto* pip = child->GetComponent<UI_LevelStatus>()) LevelStatusList.push_back(pip);
    }
}

void UI_LevelStatusList::SetLevelAsActive(int index) {
    if (index < 0 || static_cast<int>(LevelStatusList.size()) < index + 1) return;
    if (UI_LevelStatus* current = LevelStatusList[index]) current->SetActive();
    for (int i = 0; i <= index; ++i) {
        if (UI_LevelStatus* pip = LevelStatusList[i]) pip->SetCompleted();
    }
}

void UI_LevelStatusList::Reflect(TypeBuilder<UI_LevelStatusList>& b) {
    b.Field("LevelStatusPrefab", &UI_LevelStatusList::LevelStatusPrefab)
        .Field("initializedLevelsCount", &UI_LevelStatusList::initializedLevelsCount);
    b.Method("Initialize", &UI_LevelStatusList::Initialize)
        .Method("RefreshStatusList", &UI_LevelStatusList::RefreshStatusList)
        .Method("SetLevelAsActive", &UI_LevelStatusList::SetLevelAsActive);
}
