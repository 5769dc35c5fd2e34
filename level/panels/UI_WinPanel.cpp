/*
 * Shows the result of a completed world and decides what comes next. Initialize sets the age
 * display and the level number, compares the panel's age with the age now in progress, and starts
 * ProgressFill to animate the bar. Once the bar is full, that coroutine opens the new-age panel
 * for the age in play, or wipes the finished progress and offers the first age, or leaves the next
 * button to lead on. The button and the coroutine rely on the same age, read once in Initialize.
 */
#include "level/panels/UI_WinPanel.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameActions.h"
#include "level/data/IGameModeData.h"
#include "level/panels/LevelCompletedAnimations.h"
#include "level/panels/NewAge_UI.h"
#include "level/progress/GameProgress.h"
#include "services/ads/AdsController.h"
#include "services/ads/GameEndPermissions.h"

namespace {
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
}  // namespace

void UI_WinPanel::Start() {
    StartCoroutine(PlayWinAudio());
    GameEndPermissions::IncreaseCompletedGames();
    if (AdsController* ads = AdsController::instance()) ads->DissmisBannerAd();
    // CallCallback reads the action only when it runs, so a callback that Initialize adds within
    // these 0.5 s is still called.
    Invoke("CallCallback", 0.5f);
}

Routine UI_WinPanel::PlayWinAudio() {
    co_await WaitForSeconds{0.3f};
    if (WinAudio) WinAudio->Play();
}

void UI_WinPanel::Initialize(int worldId, IGameModeData* gameModeData, int coins, int skulls,
                             Delegate<> callback) {
    // The callback is not added in this case either, and the bar's coroutine is not started.
    if (!gameModeData) {
        Log::Error("UI_WinPanel: Initialize without the age's data");
        return;
    }
    panelAge_ = gameModeData->GameMode();
    SetAgeDisplay(panelAge_);
    OnAnimationCompleted.Add(std::move(callback));
    GameProgress* progress = GameProgress::instance();
    // The number shown is one below the current absolute level: 8 there gives 7 here.
    if (levelText && progress)
        levelText->SetText(std::to_string(progress->GetCurrentAbsoluteLvl() - 1));
    this->worldId = worldId;
    actualGameMode = gameModeData;

    int n = static_cast<int>(gameModeData->GetWorlds().size());
    if (n <= 0) {
        Log::Error(std::string("UI_WinPanel: the age ") + GameModeName(panelAge_) +
                   " has no worlds; its bar counts one world as a whole age");
        // Keeps the divisions below away from zero; world 1 then fills the bar from 0 to 1.
        n = 1;
    }
    GameModeProgress* actual = progress ? progress->GetActualProgress() : nullptr;
    std::optional<GameMode> actualAge;
    // The age stays empty when there is no progress in play, which ProgressFill takes to mean that
    // every age is finished.
    if (actual) actualAge = actual->GameMode();
    if (NextButton) NextButton->gameObject()->SetActive(actualAge && *actualAge == panelAge_);
    // World ids count from 1, so world 3 of 10 fills the bar from 0.2 to 0.3. The last world ends
    // at n / n, which is exactly 1 and so passes the full-bar test.
    StartCoroutine(ProgressFill(static_cast<float>(worldId - 1) / static_cast<float>(n),
                                static_cast<float>(worldId) / static_cast<float>(n), actualAge));
}

Routine UI_WinPanel::ProgressFill(float from, float to, std::optional<GameMode> progressAge) {
    // The share of the way covered per second. A time of 0 or less gives 0, which skips the loop
    // and jumps to the end value after the short wait.
    float step = progressLvlAnimationTime > 0 ? 1.0f / progressLvlAnimationTime : 0.0f;
    float t = 0;
    ShowProgress(from);
    co_await WaitForSeconds{0.25f};
    while (step > 0 && t <= 1) {
        ShowProgress(from + (to - from) * t);
        co_await NextFrame{};
        t += step * Time::deltaTime();
    }
    // The loop leaves on the first t above 1 and can stop short of the end: with a time of 1 s and
    // frames of 0.3 s it last draws t = 0.9. This call sets the exact end value.
    ShowProgress(to);
    // Tested as below 1 and not as unequal to 1, since a world past the authored ones gives more:
    // world 12 of 10 ends at 1.2.
    if (to < 1) co_return;
    // Progress has already moved to another age, so the new panel is opened for that one and not
    // for panelAge_.
    if (progressAge && *progressAge != panelAge_) {
        OpenNewAgePanel(*progressAge);
    } else if (!progressAge) {
        // Every age is finished: play starts over from the first age.
        if (GameProgress* progress = GameProgress::instance()) progress->DeleteProgress();
        OpenNewAgePanel(GameMode::Prehistory);
    }
    // Otherwise this age is still in play (a generated age goes on past its authored worlds):
    // nothing is wiped and the next button leads on.
}

void UI_WinPanel::ShowProgress(float value) {
    // The image takes the fraction and the text whole percents without a sign: 0.125 gives 12 and
    // 0.375 gives 38.
    if (progressLvlImage) progressLvlImage->SetFillAmount(value);
    if (progressLvlText) {
        // Halves go to the even number.
        long long percent = static_cast<long long>(std::nearbyint(double(value * 100.0f)));
        progressLvlText->SetText(std::to_string(percent));
    }
}

void UI_WinPanel::OpenNewAgePanel(GameMode mode) {
    if (!newAgeUiPrefab) {
        Log::Error("UI_WinPanel: no new-age panel template");
        return;
    }
    GameObject* go = Instantiate(newAgeUiPrefab);
    NewAge_UI* panel = go ? go->GetComponentInChildren<NewAge_UI>(true) : nullptr;
    if (!panel) {
        // Only a copy that lacks the component is reported here; when no copy was made, the method
        // just ends.
        if (go) Log::Error("UI_WinPanel: the new-age panel template has no NewAge_UI");
        return;
    }
    panel->Init(mode);
}

void UI_WinPanel::SetAgeDisplay(GameMode mode) {
    // All four parts are set on each call, so one left active by the template or by an earlier
    // mode is turned off.
    SetShown(caveManGraphic, mode == GameMode::Prehistory);
    SetShown(knightGraphic, mode == GameMode::MiddleAge);
    SetShown(futureIcon, mode == GameMode::MiddleAge);
    SetShown(medivalIcon, mode == GameMode::Prehistory);
}

void UI_WinPanel::NextButtonPressed() {
    // Disabled first, so a second press cannot raise OnPlayNext again.
    if (NextButton) NextButton->SetInteractable(false);
    PlayNextLevel();
}

void UI_WinPanel::PlayNextLevel() {
    // Drops a CallCallback still waiting, so the callback does not run after the player has moved
    // on.
    CancelInvoke();
    AdsController::OnInterstitialAdClosed.Remove(this, &UI_WinPanel::PlayNextLevel);
    GameActions::OnPlayNext.Rise();
}

void UI_WinPanel::CallCallback() {
    if (OnAnimationCompleted) OnAnimationCompleted();
}

void UI_WinPanel::Reflect(TypeBuilder<UI_WinPanel>& b) {
    using P = UI_WinPanel;
    b.Field("newAgeUiPrefab", &P::newAgeUiPrefab)
        .Field("animationController", &P::animationController)
        .Field("levelText", &P::levelText)
        .Field("WinAudio", &P::WinAudio)
        .Field("NextButton", &P::NextButton)
        .Field("caveManGraphic", &P::caveManGraphic)
        .Field("knightGraphic", &P::knightGraphic)
        .Field("futureIcon", &P::futureIcon)
        .Field("medivalIcon", &P::medivalIcon)
        .Field("progressLvlImage", &P::progressLvlImage)
        .Field("progressLvlText", &P::progressLvlText)
        .Field("progressLvlAnimationTime", &P::progressLvlAnimationTime)
        .Field("worldId", &P::worldId);
    b.Method("NextButtonPressed", &P::NextButtonPressed)
        .Method("PlayNextLevel", &P::PlayNextLevel)
        .Method("CallCallback", &P::CallCallback);
}
