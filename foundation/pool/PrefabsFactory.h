#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"
#include "foundation/pool/PrefabInstance.h"

// Keeps, per template id, a queue of inactive copies made in advance, hands them out and takes
// them back when their life time has run out. Pooled copies are the factory's children.
class PrefabsFactory : public MonoBehaviour {
public:
    static constexpr float HiddenCoordinate = -1000;

    // First returned, first out. Once it has grown to its largest size it allocates no more.
    class PrefabQueue {
    public:
        void Enqueue(GameObject* copy);
        // Null when empty.
        GameObject* Dequeue();
        int Count() const { return count_; }

    private:
        std::vector<Ref<GameObject>> ring_;
        int head_ = 0;
        int count_ = 0;
    };

    std::vector<std::shared_ptr<PrefabInstance>> prefabs;
    std::unordered_map<std::string, PrefabQueue> prefabsDictionary;

    void Awake() override;

    // The next pooled copy of that id, activated, for the caller to place; null for an unknown
    // id. An empty pool grows by one copy.
    GameObject* GetPrefab(const std::string& prefabID);
    void ReturnObject(const std::string& prefabID, GameObject* object);

    static void Reflect(TypeBuilder<PrefabsFactory>& b);

private:
    GameObject* MakeCopy(const PrefabInstance& entry);
    const PrefabInstance* FindEntry(const std::string& prefabID) const;
};
