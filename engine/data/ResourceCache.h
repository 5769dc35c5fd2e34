#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/data/Resources.h"

class Prefab;

// The loaded assets of one engine, behind the static Resources API: the cache by kind and path,
// the reverse map used to write references, the address table, compiled scenes and the
// asynchronous loads, which complete at the start of the next frame.
class ResourceCache : public EngineModule {
public:
    explicit ResourceCache(std::string assetsDir);
    ~ResourceCache() override;

    // The cache of the running engine, added on first use; null when no engine runs.
    static ResourceCache* Current();
    static ResourceCache& Of(EngineCore& engine);
    static void RegisterLoader(std::type_index kind, resources_detail::ErasedLoader loader);

    const std::string& assetsDir() const { return assetsDir_; }
    // resident: kept for the engine's life, as Load keeps it; otherwise only for handles.
    std::shared_ptr<void> Acquire(std::type_index kind, const std::string& path, bool resident);
    void Queue(std::shared_ptr<ResourceRequestBase> request, bool byAddress);
    // Completes a queued request now; nothing for one already done.
    void WaitForCompletion(ResourceRequestBase& request);
    void Release(ResourceRequestBase& request);
    void UnloadUnused();
    std::string PathOf(const void* key) const;
    std::string AddressToPath(const std::string& address);
    // Scene files are compiled once per engine; null when the file is not a scene.
    std::shared_ptr<Prefab> Scene(const std::string& file, const std::string& label);

    void OnFrameStart() override;

private:
    struct Entry {
        std::shared_ptr<void> asset;
        const void* key = nullptr;
        int handles = 0;
        bool resident = false;
    };
    struct Pending {
        std::shared_ptr<ResourceRequestBase> request;
        bool byAddress;
    };
    using Key = std::pair<std::type_index, std::string>;

    void Complete(Pending& p);
    std::shared_ptr<void> LoadDataAsset(const std::string& path, bool resident);
    void LoadAddressTable();

    std::string assetsDir_;
    std::map<Key, Entry> entries_;
    std::unordered_map<const void*, std::string> paths_;
    std::optional<std::unordered_map<std::string, std::string>> addresses_;
    std::unordered_map<std::string, std::shared_ptr<Prefab>> scenes_;
    std::vector<Pending> pending_;
};
