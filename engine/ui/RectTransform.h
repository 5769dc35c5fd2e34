#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

// The rectangle of a UI element, beside its Transform. The anchors are fractions of the
// parent's rectangle; the pivot is the point of this rectangle that sits at the anchors'
// reference point plus anchoredPosition; sizeDelta is the size beyond what the anchors span.
//
// The UI keeps the Transform's local position in step, so transform()->position() of an
// element under a screen-space canvas is its pivot in screen pixels. Moving the Transform in
// code moves anchoredPosition by as much.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors this edge of the parent, inset by inset, with this size along the edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in its own space: its lower-left corner relative to the pivot, and its size.
    Rect rect() const;
    // The same for a known parent rectangle size (saves walking up the parents).
    Rect RectIn(Vector2 parentSize) const;
    // The corners in world space (screen pixels under a screen-space canvas): bottom left,
    // top left, top right, bottom right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The world-space bounding box of the corners.
    Rect worldRect() const;

    RectTransform* parentRect() const;
    // Writes the local position implied by the anchors into the Transform (the UI does this
    // every frame and after every change here).
    void SyncTransform();
    void SyncTransformIn(const Rect& parentRect);

    void Awake() override;
    static void Reflect(TypeBuilder<RectTransform>& b);

private:
    Vector2 ParentSize() const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    bool synced_ = false;
    Vector3 written_;
    mutable RectTransform* parent_ = nullptr;
    mutable std::shared_ptr<LifeToken> parentToken_;
    mutable uint64_t parentStamp_ = 0;
    friend class Canvas;
    friend class LayoutGroup;
};
