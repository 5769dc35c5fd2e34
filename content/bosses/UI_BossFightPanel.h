#pragma once
#include "engine/core/Core.h"

class IBoss;

// The intro panel of a boss level: announces the fight, then starts it.
class UI_BossFightPanel : public MonoBehaviour {
public:
    // The boss it introduces, as its component; the first boss of the scene.
    Ref<MonoBehaviour> boss;

    void Start() override;

    // The boss the panel introduces, or null.
    IBoss* Boss() const;

    static void Reflect(TypeBuilder<UI_BossFightPanel>& b);

private:
    Routine Intro();
};
