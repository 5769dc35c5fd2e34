/*
 * Measures and places children for both rows and columns; isVertical tells which way they stack.
 * CalcAlongAxis collects the children and stores the minimum, preferred and flexible totals of an
 * axis, and SetChildrenAlongAxis reads those totals back to share out the real size, so an axis
 * must be measured before it is placed. Both take each child's figures from ChildSizes, which
 * keeps the two passes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/data/Reflect.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& b) {
    b.Base<LayoutGroup>();
    // The flags are array elements, which a plain member pointer cannot name, so their fields are
    // built by hand. The inner lambdas copy axis and forceExpand because they outlive this call.
    auto flag = [&](const char* name, int axis, bool forceExpand) {
        FieldInfo f;
        f.name = name;
        f.type = typeid(bool);
        f.read = [axis, forceExpand](void* obj, const ordered_json& v, FieldReadContext& ctx) {
            auto* g = static_cast<HorizontalOrVerticalLayoutGroup*>(obj);
            FieldCodec<bool>::Read(forceExpand ? g->forceExpand_[axis] : g->control_[axis], v, ctx);
        };
        f.write = [axis, forceExpand](const void* obj, ordered_json& out) {
            auto* g = static_cast<const HorizontalOrVerticalLayoutGroup*>(obj);
            out = forceExpand ? g->forceExpand_[axis] : g->control_[axis];
        };
        f.address = [axis, forceExpand](void* obj) -> void* {
            auto* g = static_cast<HorizontalOrVerticalLayoutGroup*>(obj);
            return forceExpand ? &g->forceExpand_[axis] : &g->control_[axis];
        };
        b.info().fields.push_back(std::move(f));
    };
    b.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_);
    flag("childForceExpandWidth", 0, true);
    flag("childForceExpandHeight", 1, true);
    flag("childControlWidth", 0, false);
    flag("childControlHeight", 1, false);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
    if (control_[axis]) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled keeps its own; equal minimum and preferred values
        // stop its slot from shrinking below it.
        min = preferred = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        flexible = 0;
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    CollectChildren();
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this axis runs across the stacking direction: heights in a row, widths in a
    // column.
    bool alongOther = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        float min, preferred, flexible;
        ChildSizes(children[i], axis, min, preferred, flexible);
        if (alongOther) {
            // Across the stack the children share the same space, so the largest one decides.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOther && !children.empty()) {
        // The loop added spacing after each child, including the last. Widths of 50 and 70 with
        // spacing 10 add up to 60 + 80 - 10 = 130. With no children only the padding remains.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->rect().width : rt->rect().height;
    bool alongOther = isVertical != (axis == 1);
    float alignment = AlignmentOnAxis(axis);
    const auto& children = rectChildren();
    if (alongOther) {
        float inner =
            size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size. With
            // inner 200, minimum 50 and preferred 120, the result is 200 or 120. If inner is below
            // the minimum, the child keeps its minimum and sticks out.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float actual = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its size and is aligned within its slot: a child of 80 in a slot
                // of 200 at alignment 0.5 moves in by 60.
                SetChildAlongAxis(child, axis, start + (required - actual) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - preferredSize(axis);
    if (surplus > 0) {
        // When no child can take the extra room, the whole block is aligned instead. The stored
        // preferred size includes padding, which is taken off to leave the size of the content.
        if (flexibleSize(axis) == 0) {
            pos = GetStartOffset(
                axis, preferredSize(axis) - static_cast<float>(axis == 0 ? padding_.horizontal()
                                                                         : padding_.vertical()));
        } else {
            // Extra room per unit of flexibility: a surplus of 60 over flexible sizes 1 and 2
            // gives 20 per unit, so the children grow by 20 and 40.
            itemFlexibleMultiplier = surplus / flexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Says how far between minimum and preferred the children can be; the check avoids dividing by
    // zero when the two are equal. Totals of 100 and 200 in a size of 150 give 0.5, so a child
    // ranging from 40 to 80 gets 60. Below the total minimum it stays 0 and the children run past
    // the edge.
    if (minSize(axis) != preferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        float childSize =
            Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float actual = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - actual) * alignment);
        }
        // Advances by the slot rather than the child's actual size, so uncontrolled children keep
        // the measured spacing of slots.
        pos += childSize + spacing_;
    }
}
