#pragma once
#include <string>

#include "foundation/framework/Action.h"
#include "foundation/framework/Singleton.h"

// The ads facade. No back end is installed yet: no ad ever loads, and every call only logs. Its
// callbacks start empty with each engine run.
class AdsController : public Singleton<AdsController> {
public:
    // A rewarded ad has earned its reward.
    static inline constinit Action<> OnRewardedAdWatched;
    // An interstitial has closed.
    static inline constinit Action<> OnInterstitialAdClosed;

    // The context of the last rewarded request; it names the reward.
    std::string lastRewardedAdContext;

    bool RewardedAdLoaded() const;
    bool InterstitialAdLoaded() const;
    // Asks for a rewarded ad; without one loaded nothing follows, no callback of any kind.
    void ShowRewardedAd(const std::string& requestContext);
    void DissmisBannerAd();
    // state: whether the player consents to personalised ads.
    void Reconfigure(bool state);

    // What the back end reports: a reward earned, an interstitial closed.
    void RewardedAdWatched();
    void InterstitialAdClosed();

    // Tests only: lets a rewarded ad count as loaded, as a back end with one ready would.
    bool rewardedAdLoadedForTests = false;
};
