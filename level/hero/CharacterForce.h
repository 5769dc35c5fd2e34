#pragma once
#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"
#include "level/input/IAimListener.h"

namespace ForceMode {

class ForceInteractor;

// The force grab. A release whose ray from the arm finds a grabbable object holds it and, every
// physics step, pulls it to the hover point aimTarget, at most maxPullingMagnitude units per
// second and slower within the last unit. The next release throws it along the aim. The aim
// that grabs does not throw, and neither spends a shot.
class CharacterForce : public MonoBehaviour, public IAimListener {
public:
    LayerMask interactableLayer;
    float pullForce = 100;
    float maxPullingMagnitude = 20;
    float throwForce = 100;
    Ref<Transform> aimTarget;
    Ref<Transform> aimPoint;
    Ref<ForceInteractor> target;
    bool interactingWithTarget = false;

    static constexpr float GRAB_DISTANCE = 100;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

    void FixedUpdate() override;

    static void Reflect(TypeBuilder<CharacterForce>& b);

private:
    void TurnArm(Vector3 aim);
    void Grab(Vector2 direction);
    void Throw(ForceInteractor& held, Vector2 direction);
};

}  // namespace ForceMode
