/*
 * On waking with a notch, replaces the logo's laid-out y with a fixed one and keeps its x.
 */
#include "foundation/screen/MainMenuLogoNotchAdjustment.h"

#include "engine/ui/RectTransform.h"
#include "foundation/screen/NotchFinder.h"

void MainMenuLogoNotchAdjustment::Awake() {
    if (!NotchFinder::IsNotch()) return;
    if (auto* rect = GetComponent<RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, NotchedAnchoredY});
}
