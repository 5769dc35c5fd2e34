#pragma once
#include "engine/core/Core.h"

// The boot scene's one component: brings up the analytics, the save data and the managers in
// a fixed order, counts the run, picks the level at the player's frontier and loads it.
class LoadingSceneController : public MonoBehaviour {
public:
    void Start() override;

    void InitSingletons();
    void IncrementGamesRuns();

private:
    Routine LoadingEnumerator();
    void ChooseLevel();
};
