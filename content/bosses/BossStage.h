#pragma once
#include "engine/core/Core.h"

// A staged boss's stand point, facing and props group.
struct BossStage {
    Ref<Transform> position;
    bool changeRotation = false;
    Ref<GameObject> stageObjectsHolder;
};
