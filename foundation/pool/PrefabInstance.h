#pragma once
#include <memory>
#include <string>

#include "engine/data/Prefab.h"
#include "engine/data/ScriptableObject.h"

// One pool of a PrefabsFactory: which template, how many copies to make in advance, how long a
// handed-out copy stays active, and the id callers ask for.
class PrefabInstance : public ScriptableObject {
public:
    int poolSize = 0;
    float lifeTime = 0;
    std::shared_ptr<::Prefab> prefab;
    std::string prefabID;

    int PoolSize() const { return poolSize; }
    void SetPoolSize(int value) { poolSize = value; }
    float LifeTime() const { return lifeTime; }
    void SetLifeTime(float value) { lifeTime = value; }
    const std::shared_ptr<::Prefab>& Prefab() const { return prefab; }
    void SetPrefab(std::shared_ptr<::Prefab> value) { prefab = std::move(value); }
    const std::string& PrefabID() const { return prefabID; }
    void SetPrefabID(std::string value) { prefabID = std::move(value); }

    static void Reflect(TypeBuilder<PrefabInstance>& b);
};
