/*
 * Fills one queue of inactive copies per id in Awake, then moves copies between those queues and
 * active use. GetPrefab takes a copy out and activates it; its PoolReturner later calls
 * ReturnObject, which deactivates it and queues it again. MakeCopy serves both the advance filling
 * and a pool that has run dry.
 */
#include "foundation/pool/PrefabsFactory.h"

#include "engine/data/Reflect.h"

#include "engine/data/Instantiate.h"
#include "foundation/pool/PoolReturner.h"

void PrefabsFactory::PrefabQueue::Enqueue(GameObject* copy) {
    int capacity = static_cast<int>(ring_.size());
    // A full ring doubles, starting at 4 slots. The copies are unrolled from the head, so slots 3,
    // 0, 1, 2 of a ring of 4 become 0 to 3 and the order survives.
    if (count_ == capacity) {
        std::vector<Ref<GameObject>> grown;
        grown.reserve(capacity > 0 ? capacity * 2 : 4);
        for (int i = 0; i < count_; ++i) grown.push_back(ring_[(head_ + i) % capacity]);
        // Creates empty slots over the whole reserved capacity, because the ring's size is what
        // the wrap-around counts with.
        grown.resize(grown.capacity());
        ring_ = std::move(grown);
        head_ = 0;
        capacity = static_cast<int>(ring_.size());
    }
    ring_[(head_ + count_) % capacity] = copy;
    ++count_;
}

GameObject* PrefabsFactory::PrefabQueue::Dequeue() {
    // A null result can also come from a slot whose object has been destroyed; Count tells the two
    // cases apart.
    if (count_ == 0) return nullptr;
    GameObject* copy = ring_[head_].get();
    ring_[head_].Reset();
    head_ = (head_ + 1) % static_cast<int>(ring_.size());
    --count_;
    return copy;
}

void PrefabsFactory::Awake() {
    transform()->SetPosition({0, 0, 0});
    for (const std::shared_ptr<PrefabInstance>& entry : prefabs) {
        if (!entry) continue;
        // The first entry with an id wins, which is also the one FindEntry returns, so copies made
        // later match those made here.
        if (prefabsDictionary.count(entry->prefabID)) {
            Log::Error("Duplicated Prefab Entry");
            continue;
        }
        // The queue is made even for a pool size of 0; GetPrefab then knows the id and makes
        // copies on demand.
        PrefabQueue& queue = prefabsDictionary[entry->prefabID];
        for (int i = 0; i < entry->poolSize; ++i) {
            if (GameObject* copy = MakeCopy(*entry)) queue.Enqueue(copy);
        }
    }
}

GameObject* PrefabsFactory::MakeCopy(const PrefabInstance& entry) {
    if (!entry.prefab) {
        Log::Error("PrefabsFactory: the pool \"" + entry.prefabID + "\" has no template.");
        return nullptr;
    }
    GameObject* copy =
        Instantiate(*entry.prefab, {HiddenCoordinate, HiddenCoordinate, 0}, 0, transform());
    if (!copy) return nullptr;
    // The returner gets its factory, life time and id before the copy is handed out, as it needs
    // all three to send the copy back.
    auto* returner = copy->AddComponent<PoolReturner>();
    returner->SetTargetFactory(this);
    returner->SetLifeTime(entry.lifeTime);
    returner->SetPrefabID(entry.prefabID);
    copy->SetName(entry.prefabID);
    copy->SetActive(false);
    return copy;
}

const PrefabInstance* PrefabsFactory::FindEntry(const std::string& prefabID) const {
    for (const std::shared_ptr<PrefabInstance>& entry : prefabs) {
        if (entry && entry->prefabID == prefabID) return entry.get();
    }
    return nullptr;
}

GameObject* PrefabsFactory::GetPrefab(const std::string& prefabID) {
    auto it = prefabsDictionary.find(prefabID);
    if (it == prefabsDictionary.end()) {
        Log::Error("No Prefab Group" + prefabID);
        return nullptr;
    }
    PrefabQueue& queue = it->second;
    // A copy destroyed behind the pool's back is dropped.
    GameObject* copy = queue.Dequeue();
    while (!copy && queue.Count() > 0) copy = queue.Dequeue();
    if (!copy) {
        const PrefabInstance* entry = FindEntry(prefabID);
        copy = entry ? MakeCopy(*entry) : nullptr;
        if (!copy) return nullptr;
    }
    // Activation comes last and restarts the returner's clock through OnEnable.
    copy->SetActive(true);
    return copy;
}

void PrefabsFactory::ReturnObject(const std::string& prefabID, GameObject* object) {
    if (!object) return;
    auto it = prefabsDictionary.find(prefabID);
    if (it == prefabsDictionary.end()) {
        Log::Error("No Prefab Group" + prefabID);
        return;
    }
    // Puts the copy back under the factory, in case its user had moved it to another parent.
    object->transform()->SetParent(transform());
    object->SetActive(false);
    it->second.Enqueue(object);
}

void PrefabsFactory::Reflect(TypeBuilder<PrefabsFactory>& b) {
    b.Field("prefabs", &PrefabsFactory::prefabs);
}
