/*
 * Resizes a rectangle between a folded and an unfolded size by one progress value, 0 being folded.
 * Start folds the panel; UnfoldPanel and FoldPanel check foldProgress and then run a real-time
 * tween that names SetFold by a string, so that name must match the one in Reflect.
 */
#include "foundation/panels/UI_FoldoutPanel.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"

void UI_FoldoutPanel::Start() {
    SetFold(0);
}

void UI_FoldoutPanel::SetFold(float progress) {
    foldProgress = progress;
    // Progress is not clamped, so OutBack's overshoot carries the size past its target for a
    // moment: with widths 100 and 300, progress 1.1 gives 320.
    if (foldRectTransform)
        foldRectTransform->SetSizeDelta(FoldedPanelSize +
                                        (UnfoldedPanelSize - FoldedPanelSize) * progress);
}

void UI_FoldoutPanel::UnfoldPanel() {
    if (foldProgress != 0) return;
    Tween::Value(this, 0.0f, 1.0f, animationTime)
        .SetUseRealTime()
        .SetEase(Ease::OutBack)
        .SetOnUpdate(this, "SetFold");
}

void UI_FoldoutPanel::FoldPanel() {
    if (foldProgress == 0) return;
    Tween::Value(this, foldProgress, 0.0f, animationTime)
        .SetUseRealTime()
        .SetEase(Ease::OutBack)
        .SetOnUpdate(this, "SetFold");
}

void UI_FoldoutPanel::Reflect(TypeBuilder<UI_FoldoutPanel>& b) {
    b.Field("UnfoldedPanelSize", &UI_FoldoutPanel::UnfoldedPanelSize)
        .Field("FoldedPanelSize", &UI_FoldoutPanel::FoldedPanelSize)
        .Field("animationTime", &UI_FoldoutPanel::animationTime)
        .Field("foldRectTransform", &UI_FoldoutPanel::foldRectTransform);
    b.Method("SetFold", &UI_FoldoutPanel::SetFold)
        .Method("UnfoldPanel", &UI_FoldoutPanel::UnfoldPanel)
        .Method("FoldPanel", &UI_FoldoutPanel::FoldPanel);
}
