#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/PerRun.h"

// Shows a kill-text popup at every reported enemy death. The level controller creates a copy at
// every level start; the first copy of the run is kept across scenes and later copies remove
// themselves. Only what the level controller calls stands so far; the popups are still to come.
class EnemyKillTextManager : public MonoBehaviour {
public:
    // The next text variant; the popups cycle through them over the whole run.
    int displayCounter = 0;

    // The first copy of the run, or null.
    static EnemyKillTextManager* instance() { return instance_.get().get(); }

    void Awake() override;
    void DisplayText(Vector3 position);

    static void Reflect(TypeBuilder<EnemyKillTextManager>& b);

private:
    static inline PerRun<Ref<EnemyKillTextManager>> instance_{Ref<EnemyKillTextManager>()};
};
