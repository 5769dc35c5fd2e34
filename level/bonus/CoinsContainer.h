#pragma once
#include "engine/core/Core.h"

class CoinsCounter;

// A group of coins: at its first frame it hands every coin below it the scene's counter.
class CoinsContainer : public MonoBehaviour {
public:
    Ref<CoinsCounter> coinsCounter;

    void Start() override;

    static void Reflect(TypeBuilder<CoinsContainer>& b);
};
