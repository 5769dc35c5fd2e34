#pragma once
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

// One rectangle between a folded and an unfolded size.
class UI_FoldoutPanel : public MonoBehaviour {
public:
    Vector2 UnfoldedPanelSize;
    Vector2 FoldedPanelSize;
    float animationTime = 0.3f;
    Ref<RectTransform> foldRectTransform;
    float foldProgress = 0;

    void Start() override;
    // The tween's update target: 0 folded, 1 unfolded.
    void SetFold(float progress);
    // Only from fully folded.
    void UnfoldPanel();
    void FoldPanel();
    bool IsUnfolded() const { return foldProgress == 1.0f; }

    static void Reflect(TypeBuilder<UI_FoldoutPanel>& b);
};
