/*
 * Builds a copy of a colour with its alpha replaced.
 */
#pragma once
#include "engine/core/MathTypes.h"

class ColorExtension {
public:
    static Color GetWithAlpha(Color color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }
};
