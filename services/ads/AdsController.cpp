#include "services/ads/AdsController.h"

void AdsController::DissmisBannerAd() {
    Log::Info("[ADS] DissmisBannerAd: no ads back end");
}

void AdsController::Reconfigure(bool state) {
    Log::Info(std::string("[ADS] Reconfigure(") + (state ? "true" : "false") +
              "): no ads back end");
}
