#pragma once
#include "engine/core/Core.h"

// The level controller.
class GameController : public MonoBehaviour {
public:
    // The world of the level being played.
    virtual int CurrentWorldId() const { return 1; }
};
