#pragma once
#include "engine/core/Core.h"

// One object a grey-out keeps visible, with what it had before: its own canvas and that
// canvas's sorting order (0 when it had none).
struct TutorialGameObject {
    Ref<GameObject> gameObject;
    bool hadCanvas = false;
    int canvasOrder = 0;

    TutorialGameObject() = default;
    TutorialGameObject(GameObject* go, bool hadCanvas, int canvasOrder)
        : gameObject(go), hadCanvas(hadCanvas), canvasOrder(canvasOrder) {}

    static void Reflect(TypeBuilder<TutorialGameObject>& b);
};
