#pragma once
#include "engine/ui/LayoutGroup.h"

// Children in a row or a column with spacing between them. With childControl the group sets
// their sizes from what they prefer (and spreads spare room by flexibility); with
// childForceExpand spare room is shared out among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v) { spacing_ = v; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { control_[0] = v; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { control_[1] = v; }

    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& b);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                    float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {false, false};
};
