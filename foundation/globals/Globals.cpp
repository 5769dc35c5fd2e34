/*
 * Prepares the run in Awake, then applies the switches that other code sets. Awake configures the
 * device, seeds the random generator, picks the store links and settles the application id. The
 * setters change shared static switches, which LateUpdate and OnGUI read on later frames. Ads
 * services are reached through the installed hooks, so the hooks have to be in place before Awake
 * for the house ads to start.
 */
#include "foundation/globals/Globals.h"

#include "engine/data/Reflect.h"

#include <cstdint>

#include <imgui.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "foundation/localization/GameLanguage.h"

namespace {
constexpr const char* kGameRoomScene = "GameRoom";
constexpr const char* kGameRoomUI = "UI_GameRoomUI";

// Returns null outside the game room scene, or when the UI object or its Canvas is missing, so
// callers must test the result. The scene check comes first and spares other scenes the search by
// name.
Canvas* GameRoomCanvas() {
    if (SceneManager::GetActiveScene().name != kGameRoomScene) return nullptr;
    GameObject* ui = GameObject::Find(kGameRoomUI);
    return ui ? ui->GetComponent<Canvas>() : nullptr;
}
}  // namespace

Globals::ServiceHooks Globals::serviceHooks_;

// Replaces the whole set: a hook left null in the new one is no longer called, even if it was
// installed before.
void Globals::InstallServiceHooks(const ServiceHooks& hooks) {
    serviceHooks_ = hooks;
}

void Globals::Awake() {
    QualitySettings::SetVSyncCount(0);
    Application::SetTargetFrameRate(60);
    Input::SetMultiTouchEnabled(false);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);

    // The tick count of the engine's real clock, in milliseconds.
    auto ticks = static_cast<int64_t>(EngineCore::Get().clock().Now() * 1000.0);
    // The cast keeps the low 32 bits of the milliseconds, so a clock at 12.5 s seeds with 12500
    // and seeds repeat after about 49.7 days.
    Random::InitState(static_cast<uint32_t>(ticks));

    ChoosePlatformLinks();

    // The house-ads client keeps the id it is started with, so it gets the one set in the
    // content, before the language decides the id the ads-data service is told.
    if (serviceHooks_.startHouseAds) serviceHooks_.startHouseAds(applicationId);

    // Overwrites the id from the content, so later readers see 82 or 83. Polish is reported only
    // when it is in GameLanguage's available list and the test flag is off; a Polish device
    // otherwise gets 83. The call also stores the chosen language in GameLanguage.
    applicationId = GameLanguage::GetSystemLanguageForDevice() == SystemLanguage::Polish ? 82 : 83;
}

// Copies the platform's links into the two general fields. On other platforms these are emptied,
// so values set there by the content do not survive Awake.
void Globals::ChoosePlatformLinks() {
    switch (Application::platform()) {
        case RuntimePlatform::IPhonePlayer:
            rateAppLink = rateAppLink_iOS;
            ourGamesLink = ourGamesLink_IOS;
            break;
        case RuntimePlatform::Android:
            rateAppLink = rateAppLink_Android;
            ourGamesLink = ourGamesLink_Android;
            break;
        default:
            rateAppLink.clear();
            ourGamesLink.clear();
            break;
    }
}

void Globals::SetBulletsUse(bool value) {
    UseBullets = value;
}

void Globals::SetUnlockAll(bool value) {
    UnlockAll = value;
}

// A toggle, not a one-time print: a second call hides the label again.
void Globals::PrintLevel() {
    showLevel = !showLevel;
}

void Globals::AllowAds(bool value) {
    AdsAllowed = value;
    // Switching off also takes down a banner already on screen. Switching on just sets the flag
    // and brings no banner back.
    if (!value) {
        if (serviceHooks_.dismissBannerAd) serviceHooks_.dismissBannerAd();
    }
}

void Globals::SetUIVisibility(bool value) {
    UIAllowed = value;
    // Switching off returns here because LateUpdate does the hiding. Switching on must enable the
    // canvas itself, since LateUpdate then leaves it alone.
    if (!value) return;
    if (Canvas* canvas = GameRoomCanvas()) canvas->SetEnabled(true);
}

// Passes false in every case; consent given is not reported through this method.
void Globals::OnRodoConsentWithhold() {
    if (serviceHooks_.reconfigureAds) serviceHooks_.reconfigureAds(false);
}

void Globals::LateUpdate() {
    // The level flow re-enables its UI on its own; while the switch is off it is hidden again.
    if (UIAllowed) return;
    // Outside the game room the lookup gives null and nothing is touched.
    if (Canvas* canvas = GameRoomCanvas()) canvas->SetEnabled(false);
}

std::string Globals::LevelLabel() const {
    if (!gameData.levelData) return {};
    const LevelData& level = *gameData.levelData;
    // World 2, level 3, absolute level 18 in the first age reads "Mode: Prehistory", "World: 2",
    // "Level: 3", "AbsoluteLevel: 18" on four lines.
    return std::string("Mode: ") + GameModeName(gameData.mode) +
           " \n World: " + std::to_string(level.worldId) +
           " \n Level: " + std::to_string(level.levelId) +
           " \n AbsoluteLevel: " + std::to_string(level.absoluteLevelId);
}

void Globals::OnGUI() {
    // ImGui calls need a current context, so a run without one stops here. The level test avoids
    // opening an empty window.
    if (!showLevel || !gameData.levelData || !ImGui::GetCurrentContext()) return;
    constexpr float kInset = 20.0f;
    constexpr float kFontSize = 45.0f;
    ImGui::SetNextWindowPos(ImVec2(kInset, kInset));
    // The inset is taken off twice, once per side: a 1920 wide screen gives a 1880 wide window.
    ImGui::SetNextWindowSize(ImVec2(Screen::width() - 2 * kInset, Screen::height() - 2 * kInset));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (ImGui::Begin("##LevelLabel", nullptr, flags)) {
        // The scale is relative to the font's own size, so a 15 pixel font is scaled by 3 to reach
        // 45.
        ImGui::SetWindowFontScale(kFontSize / ImGui::GetFont()->FontSize);
        // Zero wraps at the window's right edge; the push must be matched by the pop below.
        ImGui::PushTextWrapPos(0.0f);
        std::string label = LevelLabel();
        ImGui::TextUnformatted(label.c_str());
        ImGui::PopTextWrapPos();
    }
    // ImGui requires End after Begin even when Begin returned false, so it stays outside the if.
    ImGui::End();
}

// Makes fields and methods reachable by name. The strings are the contract with the content, so a
// C++ rename must leave them as they are. The static switches and gameData are not listed; the
// switches can be changed by name through the bound setters, except BannersAllowed, which has none
// here.
void Globals::Reflect(TypeBuilder<Globals>& t) {
    t.Field("UnlockAll", &Globals::UnlockAll)
        .Field("applicationId", &Globals::applicationId)
        .Field("privacyPolicyLink", &Globals::privacyPolicyLink)
        .Field("ourGamesLink_Android", &Globals::ourGamesLink_Android)
        .Field("ourGamesLink_IOS", &Globals::ourGamesLink_IOS)
        .Field("ourGamesLink", &Globals::ourGamesLink)
        .Field("rateAppLink_iOS", &Globals::rateAppLink_iOS)
        .Field("rateAppLink_Android", &Globals::rateAppLink_Android)
        .Field("rateAppLink", &Globals::rateAppLink)
        .Field("rateAppPanelFirstAppearAfterLevel", &Globals::rateAppPanelFirstAppearAfterLevel)
        .Field("rateAppPanelShowFrequency", &Globals::rateAppPanelShowFrequency)
        .Field("RateAppsLimit", &Globals::RateAppsLimit)
        .Field("restartAdsFrequency", &Globals::restartAdsFrequency)
        .Field("showAdsFirstAppearAfterLevel", &Globals::showAdsFirstAppearAfterLevel)
        .Field("AdDelay", &Globals::AdDelay)
        .Field("shopPanelRatio", &Globals::shopPanelRatio)
        .Field("shopPanelAfter", &Globals::shopPanelAfter)
        .Field("gemsForRewardAd", &Globals::gemsForRewardAd)
        .Field("isInterstitialAdShowing", &Globals::isInterstitialAdShowing)
        .Method("SetBulletsUse", &Globals::SetBulletsUse)
        .Method("SetUnlockAll", &Globals::SetUnlockAll)
        .Method("PrintLevel", &Globals::PrintLevel)
        .Method("AllowAds", &Globals::AllowAds)
        .Method("SetUIVisibility", &Globals::SetUIVisibility)
        .Method("OnRodoConsentWithhold", &Globals::OnRodoConsentWithhold);
}
