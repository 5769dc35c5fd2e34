/*
 * Holds what layout groups share: the list of enabled groups, the choice of children, the stored
 * size totals and the arithmetic that places a child. CollectChildren fills the list that
 * rectChildren hands to subclasses, and SetLayoutInputForAxis keeps the totals others read.
 * GetStartOffset then gives the first position along an axis, and SetChildAlongAxis writes each
 * child's rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace {
// Holds raw pointers that own nothing, so a group has to leave the list before it dies.
std::vector<LayoutGroup*>& Registry() {
    static std::vector<LayoutGroup*> list;
    return list;
}
}  // namespace

void RectOffset::Reflect(TypeBuilder<RectOffset>& b) {
    b.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& b) {
    b.Field("padding", &LayoutGroup::padding_)
        .Field("childAlignment", &LayoutGroup::childAlignment_);
}

LayoutGroup::~LayoutGroup() {
    // Covers a group destroyed while still enabled; after an earlier OnDisable, registered_ is
    // false and this does nothing.
    LayoutGroup::OnDisable();
}

void LayoutGroup::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void LayoutGroup::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Registry().push_back(this);
}

void LayoutGroup::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Registry(), this);
}

const std::vector<LayoutGroup*>& LayoutGroup::enabledGroups() {
    return Registry();
}

RectTransform* LayoutGroup::rectTransform() const {
    return UiComponents::Find<RectTransform>(gameObject(), UiComponents::kRect);
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (!c->gameObject()->activeInHierarchy()) continue;
        auto* rt = UiComponents::Find<RectTransform>(c->gameObject(), UiComponents::kRect);
        if (!rt) continue;
        bool ignored = false;
        for (const auto& comp : c->gameObject()->components()) {
            // The kind bit is what makes the static_cast below valid, so it must be tested first.
            // A disabled LayoutElement cannot take its object out of the layout.
            if (comp->IsDestroyed() || !comp->enabled() ||
                !(UiComponents::KindOf(comp.get()) & UiComponents::kLayoutElement))
                continue;
            if (static_cast<LayoutElement*>(comp.get())->ignoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    // Preferred is never stored below the minimum: 50 and 30 are kept as 50 and 50.
    totalPreferred_[axis] = std::max(min, preferred);
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchors count in rows of three, so the remainder is the column and the quotient the row,
    // each scaled to 0, 0.5 or 1. Value 5 gives 1 across and 0.5 down.
    int a = static_cast<int>(childAlignment_);
    if (axis == 0) return static_cast<float>(a % 3) * 0.5f;
    return static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float size = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    float padded =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    // In a width of 300 with 10 padding on both sides, content of 200 leaves 80; centred, it
    // starts at 10 + 40 = 50. A negative surplus moves the start back, so centred content
    // overflows evenly.
    float surplus = size - padded;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    // The group places its children: a move of the Transform in code is not theirs to keep.
    if (child->synced_) child->written_ = child->transform()->localPosition();
    // Laid-out children hang from the group's top left corner; set everything, then place once.
    if (axis == 0) {
        child->anchorMin_.x = child->anchorMax_.x = 0;
        if (size >= 0) child->sizeDelta_.x = size;
        // pos is the child's left edge, but the anchored position locates its pivot: 10 with width
        // 100 and pivot 0.5 gives 60.
        child->anchoredPosition_.x = pos + child->sizeDelta_.x * child->pivot_.x;
    } else {
        child->anchorMin_.y = child->anchorMax_.y = 1;
        if (size >= 0) child->sizeDelta_.y = size;
        // Positions count down from the top while y grows upwards, hence the signs: 10 with height
        // 40 and pivot 0.5 gives -30.
        child->anchoredPosition_.y = -pos - child->sizeDelta_.y * (1 - child->pivot_.y);
    }
    child->SyncTransform();
}
