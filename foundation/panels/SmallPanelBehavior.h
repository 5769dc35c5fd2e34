#pragma once
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "foundation/ui/IBackAction.h"

// A small popup over a darkened backdrop, closed by its button or the back button.
class SmallPanelBehavior : public MonoBehaviour, public IBackAction {
public:
    enum class CloseType { Destroy = 0, Disable = 1 };

    static constexpr float BackgroundAlpha = 0.8f;

    CloseType closeType = CloseType::Destroy;
    Ref<Image> backgroundImage;
    Ref<Transform> panelTransform;

    void Start() override;
    void Open();
    void Close();
    void OnBackAction() override { Close(); }

    static void Reflect(TypeBuilder<SmallPanelBehavior>& b);

private:
    void SetBackgroundAlpha(float alpha);
    void SetPanelScale(float scale);
    void OnClosed();
};
