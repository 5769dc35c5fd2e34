#pragma once
#include "engine/core/Core.h"

// The house-ads client. Until its protocol and cache are in, it only keeps the application id
// it was started with and says so in the log.
class HouseAdsManager : public MonoBehaviour {
public:
    // The stored manager if it still exists, else the first in the loaded scenes, else a new
    // persistent object "HouseAdsManager" with a new manager.
    static HouseAdsManager* instance();

    void InitializeHouseAdsManager(int appId);
    int AppId() const { return appId; }

    int appId = 0;

private:
    static inline Ref<HouseAdsManager> stored_;
};
