#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void Reflect(TypeBuilder<RectOffset>& b);
};

// Base of the layout groups: they place (and may size) their active children, and report the
// room they need to whatever lays them out in turn. The UI lays out every frame before drawing;
// LayoutRebuilder does it at once when code needs the result.
class LayoutGroup : public Component {
public:
    ~LayoutGroup() override;

    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // axis 0 is horizontal, 1 vertical. Inputs are gathered children first; then the layout
    // is set parents first, widths before heights.
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

    float minSize(int axis) const { return totalMin_[axis]; }
    float preferredSize(int axis) const { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const { return totalFlexible_[axis]; }

    RectTransform* rectTransform() const;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<LayoutGroup*>& enabledGroups();
    static void Reflect(TypeBuilder<LayoutGroup>& b);

protected:
    // The children the group lays out, in order.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void CollectChildren();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child along an axis from the top left, sizing it when size >= 0.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1) const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    bool registered_ = false;
};
