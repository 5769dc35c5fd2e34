#pragma once
#include <vector>

#include "engine/core/Component.h"

class RectTransform;

// The root of a UI: a screen-space overlay drawn over the world, sized to the screen divided
// by its scale factor (from a CanvasScaler on it, 1 without one). Canvases draw by sorting
// order; a canvas inside another draws with it, unless it overrides the sorting and takes its
// own place in that order. A disabled canvas draws nothing below it and takes no touches.
class Canvas : public Component {
public:
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    float scaleFactor() const;
    // Without a scaler, root canvases use this factor.
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order in effect: its own when it is a root or overrides, else its parent's.
    int effectiveSortingOrder() const;

    // Sizes and places a root canvas on the screen; the UI does this every frame.
    void UpdateRootRect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Canvas*>& enabledCanvases();
    static void Reflect(TypeBuilder<Canvas>& b);

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool registered_ = false;
};
