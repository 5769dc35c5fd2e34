/*
 * Looks the counter up once in Start, replacing any value set in content, and passes it on to
 * inactive coins as well.
 */
#include "level/bonus/CoinsContainer.h"

#include "content/props/CollectibleCoinBehaviour.h"
#include "engine/data/Reflect.h"
#include "level/bonus/CoinsCounter.h"

void CoinsContainer::Start() {
    coinsCounter = FindObjectOfType<CoinsCounter>();
    for (CollectibleCoinBehaviour* coin : GetComponentsInChildren<CollectibleCoinBehaviour>(true))
        coin->coinsCounter = coinsCounter;
}

void CoinsContainer::Reflect(TypeBuilder<CoinsContainer>& b) {
    b.Field("coinsCounter", &CoinsContainer::coinsCounter);
}
