#pragma once
#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

// Turns a part of the hero (an arm, a weapon) to the aim while aiming, mirrored heroes
// included. At the aim's end the part goes back to its rest angle, at once or, with animate,
// smoothly after animDelay seconds.
class LookAtAimer : public MonoBehaviour, public IAimListener {
public:
    static constexpr float ReturnSpeed = 360;  // degrees per second
    static constexpr float RestTolerance = 0.1f;

    Ref<Transform> rotateTransform;
    bool animate = false;
    float animDelay = 0;
    // The part's local angle about z at creation.
    float defaultRotation = 0;

    void Awake() override;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

    static void Reflect(TypeBuilder<LookAtAimer>& b);

private:
    void Turn(Vector3 aim);
    Routine ReturnToRest();
};
