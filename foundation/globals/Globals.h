#pragma once
#include <string>

#include "foundation/framework/Singleton.h"
#include "foundation/globals/SinglePlayerGameData.h"

// The run's settings: the level to play next, the switches that gate ads and the level's UI,
// the parameters of the ad, rate-app and chest-shop rules, the store links and the application
// id the ads servers are told. Creating it sets up the display and input of the whole run and
// starts the house-ads client.
class Globals : public Singleton<Globals> {
public:
    // The ads services sit above foundation; they install these at set-up
    // (InstallServicesHooks). A hook that is not installed is skipped.
    struct ServiceHooks {
        void (*startHouseAds)(int applicationId) = nullptr;
        void (*dismissBannerAd)() = nullptr;
        void (*reconfigureAds)(bool consentGiven) = nullptr;
    };
    static void InstallServiceHooks(const ServiceHooks& hooks);

    bool UnlockAll = false;
    int applicationId = 45;
    std::string privacyPolicyLink = "https://quorbel.com/privacy-policy";
    std::string ourGamesLink_Android = "https://play.google.com/store/apps/developer?id=Quorbel";
    std::string ourGamesLink_IOS = "https://play.google.com/store/apps/developer?id=Quorbel";
    std::string ourGamesLink;
    std::string rateAppLink_iOS;
    std::string rateAppLink_Android =
        "https://play.google.com/store/apps/details?id=com.quorbel.zenquill";
    std::string rateAppLink;
    int rateAppPanelFirstAppearAfterLevel = 5;
    int rateAppPanelShowFrequency = 7;
    int RateAppsLimit = 4;
    int restartAdsFrequency = 1;
    int showAdsFirstAppearAfterLevel = 3;
    float AdDelay = 20.0f;
    int shopPanelRatio = 6;
    int shopPanelAfter = 3;
    int gemsForRewardAd = 1;
    SinglePlayerGameData gameData;
    bool isInterstitialAdShowing = false;

    static inline bool UseBullets = true;
    static inline bool AdsAllowed = true;
    static inline bool BannersAllowed = true;
    static inline bool UIAllowed = true;
    static inline bool showLevel = false;

    void SetBulletsUse(bool value);
    void SetUnlockAll(bool value);
    void PrintLevel();
    void AllowAds(bool value);
    void SetUIVisibility(bool value);
    void OnRodoConsentWithhold();

    // The level label's text; empty while no level is chosen.
    std::string LevelLabel() const;

    void Awake() override;
    void LateUpdate() override;
    void OnGUI() override;

    static void Reflect(TypeBuilder<Globals>& t);

private:
    void ChoosePlatformLinks();

    // Set-up wiring, the same for every run of the process.
    static ServiceHooks serviceHooks_;
};
