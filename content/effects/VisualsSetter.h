#pragma once
#include <vector>

#include "engine/core/Core.h"

// Swaps a body between its normal and its wounded look.
class VisualsSetter : public MonoBehaviour {
public:
    std::vector<Ref<GameObject>> normalVisuals;
    std::vector<Ref<GameObject>> woundedVisuals;

    void DisplayWoundedVisuals();
    void DisplayNormalVisuals();

    static void Reflect(TypeBuilder<VisualsSetter>& b);
};
