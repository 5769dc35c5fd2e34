/*
 * Scrolls content inside a viewport, by drag and by its own motion. The drag handlers place the
 * content from the pointer; LateUpdate then glides or springs it, measures its speed during a drag
 * and reports changes. Both rest on viewBounds_ and contentBounds_, kept in the viewport's space.
 * UpdateBounds must refresh these after a move before CalculateOffset or the normalized positions
 * can use them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {

// How far the content shows past its edge for a given pull. It follows the pull less and less and
// stays below viewSize: a pull of 100 in a view of 200 gives about 43. The sign of the pull is
// kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

// The critically damped spring the usual engines call SmoothDamp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x), the decay over this step: for x = 1 it is 1 / 2.715, about 0.368.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Reaching or passing the target ends the motion there, with zero velocity. The division needs
    // dt above zero, which LateUpdate checks before it calls.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

// Returns a reference, so that loops over the axes can assign to x or y; an axis other than 0
// means y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& b) {
    b.Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("movementType", &ScrollRect::movementType_)
        .Field("elasticity", &ScrollRect::elasticity_)
        .Field("inertia", &ScrollRect::inertia_)
        .Field("decelerationRate", &ScrollRect::decelerationRate_)
        .Field("onValueChanged", &ScrollRect::onValueChanged_);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

// Const because it just refreshes the mutable bounds, which lets the normalized getters call it.
// Without a viewport rectangle the previous bounds stay.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewport();
    RectTransform* content = content_.get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    if (!content) {
        // Content that fits the view exactly, so that no offset arises.
        contentBounds_ = viewBounds_;
        return;
    }
    // Goes through world space, so the content's scale and rotation count in its bounds.
    Matrix2D toView =
        view->transform()->worldToLocalMatrix() * content->transform()->localToWorldMatrix();
    Rect cr = content->rect();
    Vector2 corners[4] = {
        {cr.x, cr.y}, {cr.xMax(), cr.y}, {cr.xMax(), cr.yMax()}, {cr.x, cr.yMax()}};
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // lo and hi start at opposite extremes, so the first corner replaces both.
    Vector2 hi{-lo.x, -lo.y};
    for (Vector2 c : corners) {
        Vector2 p = toView.MultiplyPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view keeps to the side its pivot names.
    Vector2 excess = viewBounds_.size() - (hi - lo);
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) > 0) {
            // The bounds are padded to the view's size. With content 60 tall in a view of 100 and
            // pivot y 1, all 40 go below, so the content rests at the top.
            At(lo, axis) -= At(excess, axis) * At(pivot, axis);
            At(hi, axis) += At(excess, axis) * (1 - At(pivot, axis));
        }
    }
    contentBounds_ = {lo, hi};
}

// The correction that brings the content's edges back to the view's after a move by delta. With a
// view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on the left and returns
// -20. Axes that do not scroll, and unrestricted movement, give zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
    if (horizontal_) {
        if (lo.x > viewBounds_.min.x) {
            offset.x = viewBounds_.min.x - lo.x;
        } else if (hi.x < viewBounds_.max.x) {
            offset.x = viewBounds_.max.x - hi.x;
        }
    }
    if (vertical_) {
        if (hi.y < viewBounds_.max.y) {
            offset.y = viewBounds_.max.y - hi.y;
        } else if (lo.y > viewBounds_.min.y) {
            offset.y = viewBounds_.min.y - lo.y;
        }
    }
    return offset;
}

// Keeps the present value on an axis that does not scroll, and measures again after a move so the
// bounds match the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 now = content->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Stops a running glide before the drag proper begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* view = viewport();
    if (!view || !content_) return;
    UpdateBounds();
    // The pointer and content positions noted here are what OnDrag measures from, so both must be
    // taken at the same moment.
    pointerStartLocalCursor_ = view->transform()->InverseTransformPoint(eventData.position);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left ||
        !isActiveAndEnabled())
        return;
    RectTransform* view = viewport();
    if (!view || !content_) return;
    UpdateBounds();
    Vector2 local = view->transform()->InverseTransformPoint(eventData.position);
    // Counted from the start of the drag and not from the last event, so rounding does not add up
    // and a pointer that returns to its start brings the content back too.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds were measured at the present position, so the delta is the step from there.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // Adding the whole offset has put the content at its edge; taking off the softened part
        // lets it hang over. An offset of -100 in a view of 200 leaves it about 43 past the edge.
        Vector2 view = viewBounds_.size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, as LateUpdate glides on with it.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Makes the first LateUpdate after this record the state without calling onValueChanged.
    hasPrev_ = false;
}

// Moves the content first, then measures the drag speed, then reports. The order matters, as the
// last two compare with prevPosition_ from the frame before, which is replaced at the end.
void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over from the glide on that axis, starting with the
            // glide's speed and aiming at the edge.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) =
                    SmoothDamp(At(content->anchoredPosition(), axis),
                               At(content->anchoredPosition(), axis) + At(offset, axis), speed,
                               elasticity_, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is down to 135 after one second, in however many frames.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        // The glide may have carried the content past an edge in this step, so it is set back
        // before being applied.
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        // Blended so that one jerky frame does not decide the glide: at dt 0.02 the new speed
        // counts for a fifth, and 10 units moved in that frame (500 per second) lift a resting
        // velocity to 100.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->anchoredPosition() != prevPosition_) {
        if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
        // Recorded once Invoke has returned, so a handler that calls SetNormalizedPosition does
        // not cause another report in the next frame.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = content->anchoredPosition();
        hasPrev_ = true;
    }
}

// The share of the hidden length that lies before the view: content 300 long starting at -50, in a
// view of 100 starting at 0, gives 50 / 200 = 0.25. Content no larger than the view has nothing
// hidden to divide by, so the answer is 0 or 1.
float ScrollRect::NormalizedOn(int axis) const {
    UpdateBounds();
    float contentSize = At(contentBounds_.size(), axis), viewSize = At(viewBounds_.size(), axis);
    float contentMin = At(contentBounds_.min, axis), viewMin = At(viewBounds_.min, axis);
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The reverse of NormalizedOn: 0.25 with 200 hidden puts the content's start 50 before the view's.
// The value is not limited to 0..1, and an axis closed to dragging can still be set.
void ScrollRect::SetNormalizedOn(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    float wantedMin = At(viewBounds_.min, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    float moved = wantedMin - At(contentBounds_.min, axis);
    // Differences up to 0.01 count as already there, so the content and its velocity are left as
    // they are.
    if (std::fabs(moved) > 0.01f) {
        At(position, axis) += moved;
        content->SetAnchoredPosition(position);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedOn(0), NormalizedOn(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOn(v.x, 0);
    SetNormalizedOn(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOn(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOn(v, 0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOn(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOn(v, 1);
}
