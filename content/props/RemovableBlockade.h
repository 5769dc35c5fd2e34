#pragma once
#include "engine/core/Core.h"

class Collider2D;

// A barrier that content events take away (its picture sinks, its collider goes) and that may
// come back by itself after a while.
class RemovableBlockade : public MonoBehaviour {
public:
    Ref<Transform> visualBlockadeTransform;
    bool canAppearAgain = false;
    float timeToAppearAgain = 0;
    Ref<Collider2D> collider;
    Vector2 startPosition;

    void Awake() override;
    void HideBlockade();
    void AppearBlockade();
    Routine WaitForAppear();

    static void Reflect(TypeBuilder<RemovableBlockade>& b);
};
