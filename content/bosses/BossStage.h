#pragma once
#include "engine/core/Core.h"

// A staged boss's stand point, facing and props group.
struct BossStage {
    Ref<Transform> position;
    bool changeRotation = false;
    Ref<GameObject> stageObjectsHolder;

    Vector3 Position() const;
    bool ChangeRotation() const { return changeRotation; }
    void ActivateObjects(bool active);
    void DestroyObjects();

    static void Reflect(TypeBuilder<BossStage>& b);
};
