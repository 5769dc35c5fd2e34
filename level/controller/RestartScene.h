#pragma once
#include "engine/core/Core.h"

// A developer key: R reloads the active scene directly, past the curtain and the level's exit
// bookkeeping. It acts only in development builds.
class RestartScene : public MonoBehaviour {
public:
    void Update() override;

    static void Reflect(TypeBuilder<RestartScene>& b);
};
