/*
 * Does its work once, on waking, and leaves the layout alone without a notch. The filler and the
 * move are independent, so either works when the other's object is missing.
 */
#include "foundation/screen/LevelPickerNotchAdjustment.h"

#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "foundation/screen/NotchFinder.h"

void LevelPickerNotchAdjustment::Awake() {
    if (!NotchFinder::IsNotch()) return;
    if (notchAdjustmentImage) notchAdjustmentImage->SetActive(true);
    if (auto* rect = GetComponent<RectTransform>()) {
        Vector2 p = rect->anchoredPosition();
        // Relative to the laid-out position: a y of -100 becomes -190.
        rect->SetAnchoredPosition({p.x, p.y - NotchOffset});
    }
}

void LevelPickerNotchAdjustment::Reflect(TypeBuilder<LevelPickerNotchAdjustment>& b) {
    b.Field("notchAdjustmentImage", &LevelPickerNotchAdjustment::notchAdjustmentImage);
}
