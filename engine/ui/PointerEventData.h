#pragma once
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

class EventSystem;
class GameObject;
class GraphicRaycaster;

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    int sortingOrder = 0;  // of the element's canvas
    int depth = 0;         // drawing position within that canvas; higher is on top
    Vector2 screenPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
};

// The state of a pointer as handlers see it: where it is and was pressed, and the objects it
// entered, pressed and drags. Positions are screen pixels from the bottom left.
class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : eventSystem(eventSystem) {}

    EventSystem* eventSystem = nullptr;
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    float clickTime = 0;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

private:
    bool used_ = false;
};
