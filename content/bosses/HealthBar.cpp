/*
 * Shows a fraction by setting the front bar's x scale from the back bar's, and hides by
 * deactivating the whole object.
 */
#include "content/bosses/HealthBar.h"

#include "engine/data/Reflect.h"

void HealthBar::UpdateBar(float percent) {
    if (!frontBar || !backBar) {
        Log::Error("HealthBar on '" + name() + "' misses its front or back bar.");
        return;
    }
    Vector3 scale = frontBar->localScale();
    // At 0.5 a back scale of 4 gives a front scale of 2. The value is not clamped, so callers must
    // keep it between 0 and 1.
    scale.x = backBar->localScale().x * percent;
    frontBar->SetLocalScale(scale);
}

void HealthBar::Hide() {
    gameObject()->SetActive(false);
}

void HealthBar::Reflect(TypeBuilder<HealthBar>& b) {
    b.Field("frontBar", &HealthBar::frontBar).Field("backBar", &HealthBar::backBar);
    b.Method("UpdateBar", &HealthBar::UpdateBar).Method("Hide", &HealthBar::Hide);
}
