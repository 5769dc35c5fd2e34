/*
 * Opens and closes a small panel with two tweens each way, one for the backdrop's alpha and one
 * for the panel's scale. Start puts both at zero, and Open brings the panel into view. Open also
 * registers the panel with BackManager, whose back action leads to Close; Close ends in OnClosed,
 * which disables or destroys the object by closeType.
 */
#include "foundation/panels/SmallPanelBehavior.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "foundation/audio/AudioController.h"
#include "foundation/ui/BackManager.h"

namespace {
void PlayButtonSound() {
    if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
}
}  // namespace

void SmallPanelBehavior::Start() {
    SetBackgroundAlpha(0);
    SetPanelScale(0);
}

void SmallPanelBehavior::Open() {
    PlayButtonSound();
    gameObject()->SetActive(true);
    // A close still running would otherwise put the panel away under the player's eyes.
    Tween::CancelAll(this);
    Tween::Value(this, 0.0f, BackgroundAlpha, 0.2f).SetOnUpdate([this](float a) {
        SetBackgroundAlpha(a);
    });
    Tween::Value(this, 0.0f, 1.0f, 0.3f).SetEase(Ease::OutBack).SetOnUpdate([this](float s) {
        SetPanelScale(s);
    });
    if (BackManager* back = BackManager::instance()) back->RegisterObject(this);
}

void SmallPanelBehavior::Close() {
    PlayButtonSound();
    // Done at once, not in OnClosed, so that a back press during the closing tween doesn't start
    // Close again.
    if (BackManager* back = BackManager::instance()) back->UnregisterObject(this);
    Tween::CancelAll(this);
    Tween::Value(this, BackgroundAlpha, 0.0f, 0.2f).SetOnUpdate([this](float a) {
        SetBackgroundAlpha(a);
    });
    // Both tweens last 0.2 s and OnClosed hangs on this one; a longer backdrop fade would be cut
    // off.
    Tween::Value(this, 1.0f, 0.0f, 0.2f)
        .SetEase(Ease::InOutQuad)
        .SetOnUpdate([this](float s) { SetPanelScale(s); })
        .SetOnComplete([this] { OnClosed(); });
}

void SmallPanelBehavior::OnClosed() {
    if (closeType == CloseType::Disable) {
        gameObject()->SetActive(false);
    } else {
        Object::Destroy(gameObject());
    }
}

void SmallPanelBehavior::SetBackgroundAlpha(float alpha) {
    if (!backgroundImage) return;
    Color c = backgroundImage->color();
    c.a = alpha;
    backgroundImage->SetColor(c);
}

void SmallPanelBehavior::SetPanelScale(float scale) {
    if (!panelTransform) return;
    // Only x and y are animated. Depth follows the backdrop's own z scale, or 1 without a
    // backdrop: scale 0.5 then gives (0.5, 0.5, 1).
    float z = backgroundImage ? backgroundImage->transform()->localScale().z : 1.0f;
    panelTransform->SetLocalScale({scale, scale, z});
}

void SmallPanelBehavior::Reflect(TypeBuilder<SmallPanelBehavior>& b) {
    b.Field("closeType", &SmallPanelBehavior::closeType)
        .Field("backgroundImage", &SmallPanelBehavior::backgroundImage)
        .Field("panelTransform", &SmallPanelBehavior::panelTransform);
    b.Method("Open", &SmallPanelBehavior::Open).Method("Close", &SmallPanelBehavior::Close);
}
