/*
 * Fills in missing rectangles on waking, adds up the siblings' heights once at the start, then in
 * every late update sizes the panel to its child, capped at the height the siblings leave free. A
 * sibling that changes height later does not change that sum.
 */
#include "foundation/screen/FitRectToChild.h"

#include <algorithm>

#include "engine/data/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

void FitRectToChild::Awake() {
    // Only an empty reference is looked up, so one set in the content wins.
    if (!childRect && transform()->childCount() > 0)
        childRect = transform()->GetChild(0)->GetComponent<RectTransform>();
    if (!rect) rect = GetComponent<RectTransform>();
    if (!parentRect && transform()->parent())
        parentRect = transform()->parent()->GetComponent<RectTransform>();
}

void FitRectToChild::Start() {
    Transform* parent = transform()->parent();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* sibling = parent->GetChild(i);
        // The panel's own height must stay out of the sum, or it would shrink its own limit.
        if (sibling == transform()) continue;
        if (auto* siblingRect = sibling->GetComponent<RectTransform>())
            siblingsHeight += siblingRect->rect().height;
    }
}

void FitRectToChild::LateUpdate() {
    if (!rect || !childRect) return;
    float ownHeight = rect->rect().height;
    float childHeight = childRect->rect().height;
    float maximal = MaximalHeight();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::min(childHeight, maximal));
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // ownHeight was read before the resize. With 500 free and a child of 600, a panel at 400 is
    // set to 500 and the event fires; next frame 500 <= 500 holds, so it fires again.
    if (ownHeight <= maximal && childHeight > maximal) onChildReachedMaxSize.Invoke();
}

float FitRectToChild::MaximalHeight() const {
    auto* canvas = GetComponentInParent<Canvas>(true);
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    auto* rootRect = root ? root->GetComponent<RectTransform>() : nullptr;
    float canvasHeight = rootRect ? rootRect->rect().height : 0.0f;
    // A canvas 1920 high with siblings of 300 and 120 leaves 1500.
    return canvasHeight - siblingsHeight;
}

void FitRectToChild::Reflect(TypeBuilder<FitRectToChild>& b) {
    b.Field("childRect", &FitRectToChild::childRect)
        .Field("rect", &FitRectToChild::rect)
        .Field("parentRect", &FitRectToChild::parentRect)
        .Field("onChildReachedMaxSize", &FitRectToChild::onChildReachedMaxSize)
        .Field("siblingsHeight", &FitRectToChild::siblingsHeight)
        .Field("childSize", &FitRectToChild::childSize);
}
