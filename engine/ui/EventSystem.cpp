/*
 * Turns the state of mouse button 0 into hover, press, drag, click and release calls on UI
 * handlers. Each active frame Process refreshes the UI module, raycasts, and then runs the press,
 * the hover and drag, and the release or cancel steps in that order, all on the one pointer_
 * record that carries the gesture from frame to frame. Idle frames skip the raycast and set
 * stale_, which makes IsPointerOverGameObject do its own lookup. Enabled systems sit in a shared
 * list whose last entry is current().
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiModule.h"

namespace {
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> list;
    return list;
}
constexpr float kDoubleClickTime = 0.3f;
}  // namespace

EventSystem::~EventSystem() {
    EventSystem::OnDisable();
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& b) {
    b.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
}

void EventSystem::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Registry().push_back(this);
}

void EventSystem::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Registry(), this);
    // A system that is only disabled ends its gesture, so handlers still get their up, end-drag
    // and exit calls. A destroyed one sends nothing.
    if (!IsDestroyed()) Cancel();
}

EventSystem* EventSystem::current() {
    return Registry().empty() ? nullptr : Registry().back();
}

bool EventSystem::IsPointerOverGameObject() const {
    if (!stale_) return pointer_.pointerCurrentRaycast.isValid();
    // The lookup uses a separate event record, so asking does not disturb pointer_. It leaves
    // stale_ set, so each question on an idle frame raycasts again.
    PointerEventData probe;
    probe.position = Input::mousePosition();
    RaycastAll(probe, hits_);
    return !hits_.empty();
}
// There is a single pointer, so the id makes no difference.
bool EventSystem::IsPointerOverGameObject(int) const {
    return IsPointerOverGameObject();
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    // Cleared before the module check, so the caller gets an empty list rather than old hits when
    // there is no UI module.
    results.clear();
    UiModule* ui = UiModule::Current();
    if (!ui) return;
    ui->Refresh();
    ui->Raycast(eventData.position, results);
}

void EventSystem::Process() {
    UiModule* ui = UiModule::Current();
    if (!ui) return;
    Vector2 position = Input::mousePosition();
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    bool held = Input::GetMouseButton(0);
    // pressed_ is part of the test so that a press whose button state vanished still gets through
    // to the Cancel below.
    if (!down && !up && !held && !pressed_) {
        pointer_.position = position;
        pointer_.pointerCurrentRaycast = {};
        stale_ = true;
        return;
    }
    stale_ = false;
    ui->Refresh();

    pointer_.Reset();
    pointer_.button = PointerEventData::InputButton::Left;
    // pointer_.position still holds the previous frame's point here, so the delta must be taken
    // before it is overwritten. Idle frames keep it current too. A press starts with no movement.
    pointer_.delta = down ? Vector2{} : position - pointer_.position;
    pointer_.position = position;
    ui->Raycast(position, hits_);
    pointer_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.get();

    // Down and up can both be true in one frame. The press then runs first, the drag step is
    // skipped and the release follows, so a very quick tap still clicks.
    if (down) {
        pressed_ = true;
        ProcessPress(over);
    }
    // On the press frame ProcessPress has already updated the hover.
    if (pressed_ && !down) {
        HandlePointerExitAndEnter(over);
        ProcessDrag();
    }
    // An up whose press was not seen here is ignored. The exit comes after the release, so up and
    // click handlers run while the pointer still counts as inside.
    if (up && pressed_) {
        pressed_ = false;
        ProcessRelease(over);
        HandlePointerExitAndEnter(nullptr);
    } else if (!held && pressed_ && !down) {
        // The press ended without a release reaching us (input was reset).
        Cancel();
    }
}

void EventSystem::ProcessPress(GameObject* over) {
    PointerEventData& e = pointer_;
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    HandlePointerExitAndEnter(over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, e, &IPointerDownHandler::OnPointerDown);
    // An object with a click handler but no down handler must still be recorded as pressed, or the
    // release could not click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // The time is measured from press to press on the same object. Presses at 1.0 and 1.2 seconds
    // count 1 and 2; a third at 1.6 comes 0.4 later and starts again at 1.
    if (pressed && pressed == e.lastPress.get() && now - e.clickTime < kDoubleClickTime) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.pointerPress = pressed;
    e.rawPointerPress = over;
    // Found once at the press and kept for the whole gesture, wherever the pointer moves. With no
    // drag handler it is null and ProcessDrag does nothing.
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = e.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag() {
    PointerEventData& e = pointer_;
    GameObject* drag = e.pointerDrag.get();
    if (!drag || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths are compared, which avoids a root. With the default threshold of 10, a
        // move of (6, 8) gives 100 >= 100 and starts the drag.
        bool far = (e.pressPosition - e.position).sqrMagnitude() >= threshold * threshold;
        if (!e.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, e, &IBeginDragHandler::OnBeginDrag);
            e.dragging = true;
        }
    }
    if (!e.dragging) return;
    // A drag takes the press away from what was pressed: releasing will not click it.
    if (GameObject* press = e.pointerPress.get(); press && press != drag) {
        // The pressed object gets its up call now, because clearing pointerPress means the release
        // will not reach it. If it is also the dragged object, the press stays in place.
        ExecuteEvents::Execute<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp);
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, e, &IDragHandler::OnDrag);
}

void EventSystem::ProcessRelease(GameObject* over) {
    PointerEventData& e = pointer_;
    GameObject* press = e.pointerPress.get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp);
    // Looked up from what is under the pointer now. Pressing one child of a button and releasing
    // over another still clicks, since both lead to the same handler.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (press && press == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, e,
                                                     &IPointerClickHandler::OnPointerClick);
    // Null when a drag took the press away, so the next press counts as a first click.
    e.lastPress = press;
    e.eligibleForClick = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
    e.dragging = false;
    e.pointerDrag.Reset();
}

// Ends a gesture as a release does, with up, end-drag and exit calls, but never a click.
void EventSystem::Cancel() {
    PointerEventData& e = pointer_;
    if (GameObject* press = e.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp);
    if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
    e.eligibleForClick = false;
    e.dragging = false;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    e.pointerDrag.Reset();
    HandlePointerExitAndEnter(nullptr);
    pressed_ = false;
}

void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter) {
    PointerEventData& e = pointer_;
    GameObject* old = e.pointerEnter.get();
    // With no new or no old object there is no common parent to keep, so everything in hovered is
    // exited. The old object may have been destroyed while its parents remain in the list; they
    // are exited here and can be entered afresh below.
    if (!newEnter || !old) {
        for (auto it = e.hovered.rbegin(); it != e.hovered.rend(); ++it)
            if (GameObject* h = it->get())
                ExecuteEvents::Execute<IPointerExitHandler>(h, e,
                                                            &IPointerExitHandler::OnPointerExit);
        e.hovered.clear();
        if (!newEnter) {
            e.pointerEnter.Reset();
            return;
        }
    }
    if (old == newEnter && old) return;
    // Objects above both keep the pointer; only the branches below the common root change.
    Transform* common = nullptr;
    if (old) {
        // Climbs from the old object to the first parent that also contains the new one. Moving
        // from Panel/A to Panel/B finds Panel, so A exits, B enters and Panel hears nothing.
        for (Transform* a = old->transform(); a && !common; a = a->parent())
            if (newEnter->transform()->IsChildOf(a)) common = a;
        for (Transform* t = old->transform(); t && t != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), e,
                                                        &IPointerExitHandler::OnPointerExit);
            std::erase_if(e.hovered,
                          [&](const Ref<GameObject>& h) { return h.get() == t->gameObject(); });
        }
    }
    e.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
        // Enter calls go from the innermost object outwards, and hovered records each one so that
        // it can be exited later.
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), e,
                                                     &IPointerEnterHandler::OnPointerEnter);
        e.hovered.push_back(t->gameObject());
    }
}
