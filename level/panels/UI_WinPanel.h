#pragma once
#include <memory>
#include <optional>

#include "engine/core/Core.h"
#include "foundation/framework/Action.h"
#include "foundation/globals/GameMode.h"

class AudioSource;
class Button;
class IGameModeData;
class Image;
class LevelCompletedAnimations;
class Prefab;
class SkeletonAnimation;
class Text;

// The panel a world ends on: it fills the age's bar by one world, leads on to the next stage
// while the age is in play, and opens the new-age panel when the age's last world is done.
class UI_WinPanel : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> newAgeUiPrefab;
    Ref<LevelCompletedAnimations> animationController;
    Ref<Text> levelText;
    Ref<AudioSource> WinAudio;
    Ref<Button> NextButton;
    Ref<SkeletonAnimation> caveManGraphic;
    Ref<SkeletonAnimation> knightGraphic;
    // The icon of the age after this one.
    Ref<Image> futureIcon;
    Ref<Image> medivalIcon;
    Ref<Image> progressLvlImage;
    Ref<Text> progressLvlText;
    float progressLvlAnimationTime = 1;
    int worldId = 0;
    Ref<IGameModeData> actualGameMode;
    // Raised 0.5 s after the panel's first frame.
    Action<> OnAnimationCompleted;

    void Start() override;

    // Coins and kills are received and not shown.
    void Initialize(int worldId, IGameModeData* gameModeData, int coins, int skulls,
                    Delegate<> callback = nullptr);
    // Shows the hero of the age and the icon of the age after it; nothing for other ages.
    void SetAgeDisplay(GameMode mode);
    void NextButtonPressed();
    void PlayNextLevel();
    void CallCallback();

    static void Reflect(TypeBuilder<UI_WinPanel>& b);

private:
    // progressAge: the age in play when the panel opened; none once every age is finished.
    Routine ProgressFill(float from, float to, std::optional<GameMode> progressAge);
    void ShowProgress(float value);
    void OpenNewAgePanel(GameMode mode);
    Routine PlayWinAudio();

    GameMode panelAge_ = GameMode::Non;
};
