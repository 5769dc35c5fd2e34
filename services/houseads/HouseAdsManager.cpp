/*
 * Finds or creates the house-ads manager on demand and notes the application id it is given.
 */
#include "services/houseads/HouseAdsManager.h"

#include <string>

HouseAdsManager* HouseAdsManager::instance() {
    if (stored_) return stored_.get();
    // Adopting a manager already in a scene avoids creating a second one; the result is cached to
    // spare later searches.
    if (auto* found = Object::FindObjectOfType<HouseAdsManager>()) {
        stored_ = found;
        return found;
    }
    GameObject* go = GameObject::Create("HouseAdsManager");
    Object::DontDestroyOnLoad(go);
    stored_ = go->AddComponent<HouseAdsManager>();
    return stored_.get();
}

void HouseAdsManager::InitializeHouseAdsManager(int appId) {
    this->appId = appId;
    Log::Info("[HouseAds] Initialize appId=" + std::to_string(appId) +
              ": no house-ads client in this build, nothing is requested");
}
