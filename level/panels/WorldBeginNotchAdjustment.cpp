/*
 * On a notched screen, lowers the object's rectangle by NotchOffset once as it awakes, for example
 * from y = -20 to -110.
 */
#include "level/panels/WorldBeginNotchAdjustment.h"

#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "foundation/screen/NotchFinder.h"

void WorldBeginNotchAdjustment::Awake() {
    if (!NotchFinder::IsNotch()) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({p.x, p.y - NotchOffset});
}

void WorldBeginNotchAdjustment::Reflect(TypeBuilder<WorldBeginNotchAdjustment>& b) {}
