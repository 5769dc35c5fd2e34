/*
 * Times how long a pooled copy has been active and gives it back to its factory under its pool id.
 * Each activation starts the count again, so a reused copy gets a full life time.
 */
#include "foundation/pool/PoolReturner.h"

#include "engine/data/Reflect.h"

#include "foundation/pool/PrefabsFactory.h"

void PoolReturner::OnEnable() {
    existingTime = 0;
}

void PoolReturner::Update() {
    existingTime += Time::deltaTime();
    if (existingTime < lifeTime) return;
    if (targetFactory) targetFactory->ReturnObject(prefabID, gameObject());
}

void PoolReturner::Reflect(TypeBuilder<PoolReturner>& b) {
    b.Field("lifeTime", &PoolReturner::lifeTime)
        .Field("prefabID", &PoolReturner::prefabID)
        .Field("existingTime", &PoolReturner::existingTime);
}
