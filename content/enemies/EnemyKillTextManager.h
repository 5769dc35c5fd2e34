#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/PerRun.h"

class Prefab;

// Shows a kill-text popup at every reported enemy death, cycling through the popup's text
// variants for the whole run. The level controller creates a copy at every level start; the
// first copy of the run stays across scenes and later copies remove themselves.
class EnemyKillTextManager : public MonoBehaviour {
public:
    Vector2 positionOffset;
    std::shared_ptr<Prefab> killText;  // an AnimationKillText template
    int displayCounter = 0;            // the next text variant

    // The first copy of the run, or null.
    static EnemyKillTextManager* instance() { return instance_.get().get(); }

    void Awake() override;
    void DisplayText(Vector3 position);

    static void Reflect(TypeBuilder<EnemyKillTextManager>& b);

private:
    static inline PerRun<Ref<EnemyKillTextManager>> instance_{Ref<EnemyKillTextManager>()};
    bool reportedNoPopup_ = false;
};
