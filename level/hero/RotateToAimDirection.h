#pragma once
#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

// Turns the hero to face the aim: the target's x scale is -1 while the aim points left, +1
// otherwise. The aim's end leaves the hero facing where he aimed.
class RotateToAimDirection : public MonoBehaviour, public IAimListener {
public:
    Ref<Transform> rotateTarget;

    void OnAimBegin(Vector3 point) override { Face(point); }
    void OnAimUpdate(Vector3 point) override { Face(point); }
    void OnAimEnd(Vector3 point) override {}

    static void Reflect(TypeBuilder<RotateToAimDirection>& b);

private:
    void Face(Vector3 aim);
};
