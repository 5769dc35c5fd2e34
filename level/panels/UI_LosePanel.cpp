/*
 * Counts the finished game when the panel wakes, shows the stage number and turns the player's
 * choice into a global action: a restart raises OnRestartLevel, a watched rewarded ad raises
 * OnSkipLevel. The ad path is split between SkipButtonPressed, which subscribes and sets
 * requestedAdWatch, and OnRewaredAdWatched, which checks and clears it. The ad events are static
 * and outlive the panel, so its handlers are taken off when it is destroyed.
 */
#include "level/panels/UI_LosePanel.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioController.h"
#include "foundation/events/GameActions.h"
#include "level/panels/FailedPanelAnimations.h"
#include "services/ads/AdsController.h"
#include "services/ads/GameEndPermissions.h"

namespace {
void PlayButtonSound() {
    if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
}
}  // namespace

void UI_LosePanel::Awake() {
    GameEndPermissions::IncreaseCompletedGames();
    if (AdsController* ads = AdsController::instance()) ads->DissmisBannerAd();
}

void UI_LosePanel::OnDestroy() {
    AdsController::OnRewardedAdWatched.Remove(this, &UI_LosePanel::OnRewaredAdWatched);
    AdsController::OnInterstitialAdClosed.Remove(this, &UI_LosePanel::RestartLevel);
}

void UI_LosePanel::Initialize(int levelId, EndPanelsFactory::LoseType type, Delegate<> callback) {
    this->type = type;
    this->levelId = levelId;
    OnAnimationCompleted.Add(std::move(callback));
    if (levelText) levelText->SetText(std::to_string(levelId));
    if (LoseAudio) LoseAudio->Play();
    // The method is named by a string, so renaming CallCallback means changing it here and in
    // Reflect as well.
    Invoke("CallCallback", 0.5f);
}

void UI_LosePanel::CallCallback() {
    if (OnAnimationCompleted) OnAnimationCompleted();
}

// Also false when there is no ads controller, which is why SkipButtonPressed can use instance()
// after this check without testing it again.
bool UI_LosePanel::IsAdReady() const {
    AdsController* ads = AdsController::instance();
    return ads && ads->RewardedAdLoaded();
}

void UI_LosePanel::SkipButtonPressed() {
    PlayButtonSound();
    // Without a loaded ad the press ends after its sound, with nothing subscribed and no flag set.
    if (!IsAdReady()) return;
    // Listed once however often the button is pressed.
    AdsController::OnRewardedAdWatched.Remove(this, &UI_LosePanel::OnRewaredAdWatched);
    AdsController::OnRewardedAdWatched.Add(this, &UI_LosePanel::OnRewaredAdWatched);
    // Set before the request, so a reward reported while the ad is being shown still counts.
    requestedAdWatch = true;
    AdsController::instance()->ShowRewardedAd("skip_level");
}

void UI_LosePanel::OnRewaredAdWatched() {
    if (!requestedAdWatch) return;
    // Cleared before the action is raised, so a second report for the same request does nothing.
    requestedAdWatch = false;
    AdsController::OnRewardedAdWatched.Remove(this, &UI_LosePanel::OnRewaredAdWatched);
    GameActions::OnSkipLevel.Rise();
}

void UI_LosePanel::RestartButtonPressed() {
    PlayButtonSound();
    RestartLevel();
}

void UI_LosePanel::RestartLevel() {
    // Drops a CallCallback still waiting, so a restart within 0.5 s of Initialize no longer raises
    // OnAnimationCompleted.
    CancelInvoke();
    AdsController::OnInterstitialAdClosed.Remove(this, &UI_LosePanel::RestartLevel);
    GameActions::OnRestartLevel.Rise();
}

void UI_LosePanel::Reflect(TypeBuilder<UI_LosePanel>& b) {
    using P = UI_LosePanel;
    b.Field("PanelAnimator", &P::PanelAnimator)
        .Field("levelText", &P::levelText)
        .Field("type", &P::type)
        .Field("levelId", &P::levelId)
        .Field("LoseAudio", &P::LoseAudio);
    b.Method("CallCallback", &P::CallCallback)
        .Method("SkipButtonPressed", &P::SkipButtonPressed)
        .Method("RestartButtonPressed", &P::RestartButtonPressed)
        .Method("RestartLevel", &P::RestartLevel);
}
