#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

class GameObject;

// Turns the primary pointer into UI events, once a frame right after input is read: the
// topmost graphic under it (by canvas order, then drawing order) is found, and pointer down,
// up, click, enter, exit and the drag events go to the handlers on it or on its nearest
// parent that has them. As with a finger, the pointer enters at the press and leaves at the
// release. One enabled EventSystem per scene is enough; the last one enabled serves.
class EventSystem : public Component {
public:
    ~EventSystem() override;

    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int v) { pixelDragThreshold_ = v; }

    // True when the pointer is over a UI element (as of this frame's processing while the
    // pointer is down; looked up when asked otherwise).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // Every UI element under eventData.position, topmost first, laid out as things are now.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

    // Handles this frame's pointer; the UI module calls it.
    void Process();
    const PointerEventData& pointerEventData() const { return pointer_; }

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<EventSystem>& b);

private:
    void ProcessPress(GameObject* over);
    void ProcessDrag();
    void ProcessRelease(GameObject* over);
    void HandlePointerExitAndEnter(GameObject* newEnter);
    void Cancel();

    int pixelDragThreshold_ = 10;
    PointerEventData pointer_{this};
    bool pressed_ = false;
    // Without a touch the UI is not looked at until someone asks.
    mutable bool stale_ = true;
    mutable std::vector<RaycastResult> hits_;
    Ref<GameObject> selected_;
    bool registered_ = false;
};
