#include "content/enemies/HealthPack.h"

#include "engine/data/Reflect.h"

void HealthPack::Awake() {
    ++liveCount_;
}

void HealthPack::OnDestroy() {
    --liveCount_;
}

void HealthPack::Reflect(TypeBuilder<HealthPack>&) {}
