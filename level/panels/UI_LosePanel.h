#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Action.h"
#include "level/panels/EndPanelsFactory.h"

class AudioSource;
class FailedPanelAnimations;
class Text;

// The panel a lost stage ends on: the world's number, a restart and a skip paid with a rewarded
// ad. Only a reward this panel asked for skips the stage.
class UI_LosePanel : public MonoBehaviour {
public:
    Ref<FailedPanelAnimations> PanelAnimator;
    Ref<Text> levelText;
    EndPanelsFactory::LoseType type = EndPanelsFactory::LoseType::NoAmmo;
    // The number shown: the world's number inside its age.
    int levelId = 0;
    bool requestedAdWatch = false;
    Ref<AudioSource> LoseAudio;
    // Raised 0.5 s after Initialize.
    Action<> OnAnimationCompleted;

    void Awake() override;
    void OnDestroy() override;

    void Initialize(int levelId, EndPanelsFactory::LoseType type, Delegate<> callback = nullptr);
    void CallCallback();
    bool IsAdReady() const;
    void SkipButtonPressed();
    void OnRewaredAdWatched();
    void RestartButtonPressed();
    void RestartLevel();

    static void Reflect(TypeBuilder<UI_LosePanel>& b);
};
