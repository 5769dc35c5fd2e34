/*
 * Both layout steps pass the axis on to the base class with a fixed true, which selects the column
 * arrangement.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& b);
};
