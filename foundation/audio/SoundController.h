#pragma once
#include "engine/core/Core.h"

// Marks a sound object as meant to play across scenes.
class SoundController : public MonoBehaviour {
public:
    bool multipleScenes = false;

    void SetMultipleScenes(bool value) { multipleScenes = value; }
    bool IfMultipleScenes() const { return multipleScenes; }

    static void Reflect(TypeBuilder<SoundController>& b);
};
