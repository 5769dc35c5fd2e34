#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/Prefab.h"
#include "foundation/panels/UI_LevelStatus.h"

// A row of pips showing progress through a sequence. The row's template holds the first and the
// last pip; Initialize adds the ones between. Boss health bars derive from it.
class UI_LevelStatusList : public MonoBehaviour {
public:
    static constexpr int minimumLevelsCount = 2;

    std::shared_ptr<Prefab> LevelStatusPrefab;
    std::vector<Ref<UI_LevelStatus>> LevelStatusList;
    int initializedLevelsCount = 0;

    // Collects the pips.
    void Start() override;
    void Initialize(int levelsCount);
    // The active pips among the row's children, in child order.
    void RefreshStatusList();
    // Shows the current picture on pip index and the reached picture on pips 0 to index; an
    // index outside the row changes nothing.
    virtual void SetLevelAsActive(int index);

    static void Reflect(TypeBuilder<UI_LevelStatusList>& b);
};
