/*
 * Changes a graphic's alpha and keeps its RGB; a null graphic is ignored.
 */
#pragma once
#include "engine/ui/Graphic.h"

class DrawableExtension {
public:
    static void SetAlpha(Graphic* graphic, float alpha) {
        if (!graphic) return;
        Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
};
