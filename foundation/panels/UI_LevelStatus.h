#pragma once
#include "engine/core/Core.h"

// One pip of a status row. Its pictures start hidden and are only ever shown: a row is built
// fresh for each level.
class UI_LevelStatus : public MonoBehaviour {
public:
    Ref<GameObject> CompletedImage;
    Ref<GameObject> ActiveImage;

    void SetActive();
    void SetCompleted();

    static void Reflect(TypeBuilder<UI_LevelStatus>& b);
};
