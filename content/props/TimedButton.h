#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

class Collider2D;
class SpriteRenderer;

// A button that springs back after a countdown shown by a turning arrow; it cannot be pressed
// again until the arrow has returned.
class TimedButton : public MonoBehaviour {
public:
    float timeToUnpress = 2;
    float unpressAnimationTime = 0.5f;
    Ref<Transform> pushTransform;
    Vector3 pressedOffset;
    Ref<Transform> arrowTransform;
    Vector2 arrowRotationMinMax;  // degrees about z: x start, y end
    float arrowStartRotation = 0;
    float arrowEndRotation = 0;
    ContentEvent<> OnPressed;
    ContentEvent<> OnUnpressed;
    Ref<SpriteRenderer> renderer;
    bool isPressed = false;

    void PressButton();

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<TimedButton>& b);

private:
    void SetArrow(float degrees);
    // Turns the arrow from one angle to another over seconds; zero seconds take one frame.
    Routine TurnArrow(float from, float to, float seconds);
    Routine Countdown();
};
