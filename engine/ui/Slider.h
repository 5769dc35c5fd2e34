/*
 * Declares a control that adds a bounded value and two optional rectangles to the pointer states
 * of its base class. The value setters and the bound setters share the private Set, while the
 * setters for direction and rectangles only store, leaving the redraw to the next UpdateVisuals.
 */
#pragma once
#include "engine/data/ContentEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

// A value between minValue and maxValue shown by a fill rectangle and a handle, set by code
// or by pressing and dragging along it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Named from the minimum end to the maximum end, so TopToBottom has its minimum at the top.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    // Raises onValueChanged only if the clamped value differs from the current one.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; }
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r) { fillRect_ = r; }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r) { handleRect_ = r; }
    ContentEvent<float>& onValueChanged() { return onValueChanged_; }

    // Places the fill and the handle for the value.
    void UpdateVisuals();
    // Also places the fill and handle again, which picks up a changed direction or rectangle.
    void UpdateVisualState() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    static void Reflect(TypeBuilder<Slider>& b);

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateDrag(const PointerEventData& eventData);

    // Either rectangle may be unset. The parent of the handle, or else of the fill, serves as the
    // track for dragging.
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    ContentEvent<float> onValueChanged_;
};
