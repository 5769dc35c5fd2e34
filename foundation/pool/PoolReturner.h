#pragma once
#include <string>

#include "engine/core/Core.h"

class PrefabsFactory;

// On every pooled copy: hands the copy back to its factory once it has been active for its life
// time (scaled time).
class PoolReturner : public MonoBehaviour {
public:
    Ref<PrefabsFactory> targetFactory;
    float lifeTime = 0;
    std::string prefabID;
    float existingTime = 0;

    PrefabsFactory* TargetFactory() const { return targetFactory.get(); }
    void SetTargetFactory(PrefabsFactory* factory) { targetFactory = factory; }
    float LifeTime() const { return lifeTime; }
    void SetLifeTime(float value) { lifeTime = value; }
    const std::string& PrefabID() const { return prefabID; }
    void SetPrefabID(std::string value) { prefabID = std::move(value); }

    void OnEnable() override;
    void Update() override;

    static void Reflect(TypeBuilder<PoolReturner>& b);
};
