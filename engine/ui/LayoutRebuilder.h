#pragma once

class RectTransform;

// Layouts are rebuilt every frame before drawing and before touches are tested; code that
// needs sizes and places at once (after filling a list, say) rebuilds a subtree here.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Layouts are rebuilt before every frame is drawn anyway; this is for code that asks.
    static void MarkLayoutForRebuild(RectTransform*) {}
    // Every layout group and size fitter, outermost first.
    static void RebuildAll();
};
