/*
 * Answers ad requests with log lines and passes reported outcomes to the static callbacks.
 * ShowRewardedAd never leads to RewardedAdWatched by itself; that call has to come from outside.
 */
#include "services/ads/AdsController.h"

#include "foundation/globals/Globals.h"

bool AdsController::RewardedAdLoaded() const {
    return rewardedAdLoadedForTests;
}

bool AdsController::InterstitialAdLoaded() const {
    return false;
}

void AdsController::ShowRewardedAd(const std::string& requestContext) {
    // With ads disallowed the call leaves no trace: no log line, and the previous context stays.
    if (!Globals::AdsAllowed) return;
    // Stored before the availability check, so an unavailable ad still updates the context.
    lastRewardedAdContext = requestContext;
    if (!RewardedAdLoaded()) {
        Log::Info("[ADS] ShowRewardedAd(\"" + requestContext + "\"): not available");
        return;
    }
    Log::Info("[ADS] ShowRewardedAd(\"" + requestContext + "\"): no ads back end to show it");
}

void AdsController::DissmisBannerAd() {
    Log::Info("[ADS] DissmisBannerAd: no ads back end");
}

void AdsController::Reconfigure(bool state) {
    Log::Info(std::string("[ADS] Reconfigure(") + (state ? "true" : "false") +
              "): no ads back end");
}

void AdsController::RewardedAdWatched() {
    if (OnRewardedAdWatched) OnRewardedAdWatched();
}

void AdsController::InterstitialAdClosed() {
    if (OnInterstitialAdClosed) OnInterstitialAdClosed();
}
