#pragma once
#include "foundation/framework/Singleton.h"

// The ads facade. No back end is installed yet, so every call only logs.
class AdsController : public Singleton<AdsController> {
public:
    void DissmisBannerAd();
    // state: whether the player consents to personalised ads.
    void Reconfigure(bool state);
};
