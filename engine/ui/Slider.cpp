/*
 * Keeps a number within two bounds, draws it by moving anchors, and turns pointer positions back
 * into values. Changes from code, from a new bound or from a drag all go through Set, which
 * clamps, stores, redraws and then notifies. A drag runs the other way from drawing: UpdateDrag
 * finds the fraction along the track and SetNormalizedValue maps it onto the range.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void Slider::Reflect(TypeBuilder<Slider>& b) {
    b.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged_);
}

// Accepts bounds given in either order. Rounding comes after clamping and takes halves away from
// zero, so with whole numbers 2.5 becomes 3.
float Slider::Clamp(float v) const {
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

// The comparison uses the clamped value, so pushing past a bound already reached notifies nobody.
// The value is stored before the event is raised, so listeners read the new one, and a listener
// that sets the same value again ends here.
void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Bounds that nearly coincide leave no range to divide by, so the slider reads as empty.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Needed as Set returns early when the value still fits. With value 5 and minimum 0, raising
    // the maximum from 10 to 20 keeps 5 but moves the fraction from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float nv = normalizedValue();
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    if (RectTransform* fill = fillRect_.get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(nv);
        } else {
            Vector2 lo{0, 0}, hi{1, 1};
            // Picks the one anchor edge that moves; the others stay at the track's ends. At 0.25,
            // LeftToRight spans 0 to 0.25 and RightToLeft spans 0.75 to 1.
            float& a = vertical ? (reverse ? lo.y : hi.y) : (reverse ? lo.x : hi.x);
            a = reverse ? 1 - nv : nv;
            if (fill->anchorMin() != lo) fill->SetAnchorMin(lo);
            if (fill->anchorMax() != hi) fill->SetAnchorMax(hi);
        }
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        float p = reverse ? 1 - nv : nv;
        if (vertical) {
            lo.y = hi.y = p;
        } else {
            lo.x = hi.x = p;
        }
        // Anchors are written only when they differ, because UpdateVisualState brings every frame
        // through here.
        if (handle->anchorMin() != lo) handle->SetAnchorMin(lo);
        if (handle->anchorMax() != hi) handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateVisualState() {
    Selectable::UpdateVisualState();
    UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the rectangle holding the handle, or else the fill.
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect_.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fillRect_.get()) track = f->parentRect();
    if (!track) return;
    Rect r = track->rect();
    Vector2 local = track->transform()->InverseTransformPoint(eventData.position);
    bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float size = vertical ? r.height : r.width;
    if (size <= 0) return;
    // With a track from x -80 and 160 wide, a pointer at local x 40 gives 120 / 160 = 0.75, which
    // RightToLeft turns into 0.25. Positions beyond the ends are held at 0 or 1.
    float t = Mathf::Clamp01(((vertical ? local.y - r.y : local.x - r.x)) / size);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first so that the press is recorded even when the value may not change.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag begin with the slightest movement, so the handle does not lag behind the pointer
    // at first.
    eventData.useDragThreshold = false;
}
