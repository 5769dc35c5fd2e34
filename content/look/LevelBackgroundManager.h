#pragma once
#include "engine/core/Core.h"

class IGameModeData;

// The level's background picture for the age being played. Only the level controller's call
// stands so far; loading and fitting the picture is still to come.
class LevelBackgroundManager : public MonoBehaviour {
public:
    void SetBackground(IGameModeData* data);

    static void Reflect(TypeBuilder<LevelBackgroundManager>& b);
};
