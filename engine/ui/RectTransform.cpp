/*
 * Works out a UI element's rectangle from its anchors, pivot and size, and keeps the Transform's
 * local position in step with it. Sizes flow down from the parents: rect() asks parentRect() for
 * its rectangle, which asks its own parent in turn. The setters store their value and then call
 * SyncTransform, which writes the position through SyncTransformIn. That step also runs the other
 * way: written_ holds the last position put into the Transform, and a difference from it is taken
 * as a move of the element.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/ui/UiComponents.h"

void RectTransform::Reflect(TypeBuilder<RectTransform>& b) {
    b.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::Awake() {
    SyncTransform();
}

RectTransform* RectTransform::parentRect() const {
    // The parent's rectangle is looked up again only when the Transform's stamp says it may have
    // been re-parented (or its parent's rectangle is gone); the UI asks for it all the time.
    uint64_t stamp = transform()->changeStamp();
    // The token tells whether the object behind the plain pointer parent_ still exists, so it is
    // tested before parent_ is handed out. When no parent rectangle was found the token is null,
    // and the search runs again on the next call.
    if (parentToken_ && parentToken_->alive && parentStamp_ == stamp) return parent_;
    Transform* p = transform()->parent();
    parent_ = p ? UiComponents::Find<RectTransform>(p->gameObject(), UiComponents::kRect) : nullptr;
    parentToken_ = parent_ ? parent_->lifeToken() : nullptr;
    parentStamp_ = stamp;
    return parent_;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    // Without a parent rectangle the anchors span nothing, and the size is sizeDelta alone.
    return p ? p->rect().size() : Vector2{};
}

Rect RectTransform::rect() const {
    return RectIn(ParentSize());
}

Rect RectTransform::RectIn(Vector2 ps) const {
    Vector2 size{(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x,
                 (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SyncTransform() {
    RectTransform* parent = parentRect();
    if (!parent) return;  // a root canvas places itself; a lone rect keeps its Transform
    SyncTransformIn(parent->rect());
}

// If 100 was written and the Transform now stands at 130, anchoredPosition grows by 30 and the
// position worked out below is 130 again, so the move lasts. Before the first sync there is no
// written_ to compare with, and the Transform's x and y are simply replaced.
void RectTransform::SyncTransformIn(const Rect& pr) {
    Transform* t = transform();
    Vector3 local = t->localPosition();
    // Code that moved the Transform itself moved the element.
    if (synced_ && (local.x != written_.x || local.y != written_.y)) {
        anchoredPosition_.x += local.x - written_.x;
        anchoredPosition_.y += local.y - written_.y;
    }
    // pr starts at the parent's lower-left corner relative to its pivot, where the child's local
    // space has its origin: for a parent 800 wide with pivot 0.5, anchor 1 lies at -400 + 800 =
    // 400.
    Vector2 lo{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vector2 hi{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    // The pivot's place between the anchors, then the offset.
    Vector2 p{lo.x + (hi.x - lo.x) * pivot_.x + anchoredPosition_.x,
              lo.y + (hi.y - lo.y) * pivot_.y + anchoredPosition_.y};
    // The anchors say nothing about depth, so z stays as the Transform has it.
    Vector3 want{p.x, p.y, local.z};
    if (want.x != local.x || want.y != local.y) t->SetLocalPosition(want);
    written_ = want;
    synced_ = true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    SyncTransform();
}
// sizeDelta is kept, so parting the anchors stretches the element: from 0.5 to 1 in a parent 800
// wide, a width of 100 becomes 500.
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    SyncTransform();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    SyncTransform();
}
// Without the first sync, a Transform moved by 30 since the last one would have those 30 added to
// v by the second.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    SyncTransform();  // take in any move of the Transform first
    anchoredPosition_ = v;
    SyncTransform();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    SyncTransform();
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x,
            anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and leaves the other in place. Raising it by 10 with pivot 0.5 takes
// 10 off the size and shifts the pivot by 5, so offsetMax is unchanged.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    SyncTransform();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
    SyncTransform();
}

// Solves RectIn for sizeDelta: a width of 300 across anchors 0 and 1 in a parent 800 wide needs
// 300 - 800 = -500.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 ps = ParentSize();
    if (i == 0) {
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    }
    SyncTransform();
}

// Both anchors go onto the edge, so sizeDelta is the full size. The offset then leads from the
// edge to the pivot: inset 10, size 100 and pivot 0.5 give 60 from the left, and -60 from the
// right, where inwards is negative.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float anchor = far ? 1.0f : 0.0f;
    if (vertical) {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    } else {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        anchoredPosition_.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    }
    SyncTransform();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    const Matrix2D& m = transform()->localToWorldMatrix();
    Vector2 c[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    float z = transform()->position().z;
    for (int i = 0; i < 4; ++i) {
        Vector2 w = m.MultiplyPoint(c[i]);
        corners[i] = {w.x, w.y, z};
    }
}

// Takes the extremes of the four corners, because under rotation or negative scale the first need
// not be the lowest or leftmost. A 100 x 100 square turned by 45 degrees gives a box about 141
// wide.
Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
