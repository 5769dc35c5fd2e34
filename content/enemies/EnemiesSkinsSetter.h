#pragma once
#include "engine/core/Core.h"

namespace Skins {

class EnemySkin;

// Gives enemies the looks of a world.
class EnemiesSkinsSetter : public MonoBehaviour {
public:
    // The look of the skin's current state (alive or killed) in that world.
    void SetEnemySkin(EnemySkin* enemySkin, int worldId) {}
};

}  // namespace Skins
