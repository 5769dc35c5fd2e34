#pragma once
#include "engine/core/Core.h"
#include "engine/ui/EventSystemHandlers.h"

class RectTransform;

// Stand-in for the on-screen joystick widget: a round UI element that the finger presses and
// drags. Its value is the finger's offset from the element's centre in units of its radius,
// limited to length 1 and zero inside the dead zone; it returns to zero at the release. The
// handle, if any (anchored at the element's centre), follows the finger within handleRange
// radii.
class OnScreenJoystick : public MonoBehaviour,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler,
                         public IInitializePotentialDragHandler {
public:
    // The round area read; the element's own rectangle when the content names none.
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    bool IsHeld() const { return held_; }

    void Awake() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<OnScreenJoystick>& b);

private:
    void Follow(Vector2 screen);
    void Release();

    Vector2 input_;
    bool held_ = false;
};
