/*
 * Lays children out in a row by passing false for isVertical to the shared base on both axes.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& b);
};
