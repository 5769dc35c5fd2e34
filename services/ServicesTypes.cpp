/*
 * Registers the service components and gives Globals a set of callbacks into them, so that the
 * foundation layer can reach ads and house ads without depending on their classes.
 */
#include "services/ServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/globals/Globals.h"
#include "services/ads/AdsController.h"
#include "services/houseads/HouseAdsManager.h"
#include "services/popups/PopupsTypes.h"

void RegisterServicesTypes(TypeRegistry& registry) {
    registry.Register<AdsController>("AdsController");
    registry.Register<HouseAdsManager>("HouseAdsManager");
    RegisterPopupsTypes(registry);
}

void InstallServicesHooks() {
    Globals::ServiceHooks hooks;
    hooks.startHouseAds = [](int applicationId) {
        // The manager is looked up at each call, not captured, so the hooks can be installed
        // before any manager exists.
        if (HouseAdsManager* houseAds = HouseAdsManager::instance())
            houseAds->InitializeHouseAdsManager(applicationId);
    };
    hooks.dismissBannerAd = [] {
        if (AdsController* ads = AdsController::instance()) ads->DissmisBannerAd();
    };
    hooks.reconfigureAds = [](bool consentGiven) {
        if (AdsController* ads = AdsController::instance()) ads->Reconfigure(consentGiven);
    };
    // Passed on only once all three hooks are filled in.
    Globals::InstallServiceHooks(hooks);
}
