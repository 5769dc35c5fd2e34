#pragma once
#include "engine/core/Core.h"

namespace Skins {

// The look of an enemy, alive or killed.
class EnemySkin : public MonoBehaviour {
public:
    bool alive = true;

    bool Alive() const { return alive; }
    void SetAlive(bool value) { alive = value; }
};

}  // namespace Skins
