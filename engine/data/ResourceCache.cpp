/*
 * Loads assets on demand and caches them by kind and path, so that a repeated request for a cached
 * pair gets the same object. Acquire looks in entries_ first; on a miss it builds a data asset
 * from JSON through the type registry, or calls the loader registered for the kind. Queued
 * requests go through Complete, which acquires the asset and counts a handle on its entry; Release
 * takes that count back. An entry's key in paths_ comes and goes with the entry, since PathOf
 * answers from there. Loading can re-enter the cache, because loaders and field readers may ask
 * for further assets.
 */
#include "engine/data/ResourceCache.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/DataReadContext.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Prefab.h"
#include "engine/data/TextAsset.h"

namespace {

// The part after the last slash, so "UI/Title" gives "Title"; a path without a slash is returned
// whole.
std::string Stem(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Binary mode keeps the bytes as they are on disk, with no newline translation. An empty file
// succeeds with an empty string; on false, out is untouched.
bool ReadWholeFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

std::string KindLabel(std::type_index kind) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(kind)) return info->name;
    return kind.name();
}

// Built on the first call, so a loader can be registered before any engine exists. The table
// belongs to the process, while the cached assets belong to one engine.
std::unordered_map<std::type_index, resources_detail::ErasedLoader>& Loaders() {
    static std::unordered_map<std::type_index, resources_detail::ErasedLoader> loaders = [] {
        std::unordered_map<std::type_index, resources_detail::ErasedLoader> builtIn;
        builtIn[typeid(Prefab)] = [](const std::string& path) {
            std::shared_ptr<Prefab> prefab = Prefab::LoadTemplate(path);
            return resources_detail::Loaded{prefab, resources_detail::AssetKey(prefab.get())};
        };
        builtIn[typeid(TextAsset)] = [](const std::string& path) {
            // The order decides when several files share a name: with both .txt and .json present,
            // the .txt file is loaded.
            std::string file = Resources::FindFile(path, {".txt", ".json", ".bytes", ".csv", ".xml",
                                                          ".html", ".htm", ".yaml", ".fnt"});
            std::string bytes;
            if (file.empty() || !ReadWholeFile(file, bytes)) return resources_detail::Loaded{};
            auto text = std::make_shared<TextAsset>(Stem(path), std::move(bytes));
            return resources_detail::Loaded{text, resources_detail::AssetKey(text.get())};
        };
        return builtIn;
    }();
    return loaders;
}

}  // namespace

ResourceCache::ResourceCache(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

// Runs before the members are destroyed, so the entries are still there to walk. Only data assets
// are emptied, including those that code outside the cache still holds.
ResourceCache::~ResourceCache() {
    // Data assets may name each other; empty their reference fields so that no cycle of
    // shared pointers outlives the engine. Values that do not fit a field leave it as it is.
    FieldReadContext silent;
    silent.logErrors = false;
    const ordered_json none;
    const ordered_json empty = ordered_json::array();
    for (auto& [key, entry] : entries_) {
        if (key.first != typeid(ScriptableObject) || !entry.asset) continue;
        auto* asset = static_cast<ScriptableObject*>(entry.asset.get());
        const TypeInfo* type = asset->typeInfo();
        if (!type) continue;
        void* target = type->fromObject(asset);
        for (const FieldInfo& field : type->fields) {
            // The loop does not know the kind of field, so it offers both: null for a single
            // reference, an empty array for a list.
            field.read(target, none, silent);
            field.read(target, empty, silent);
        }
    }
}

ResourceCache* ResourceCache::Current() {
    EngineCore* engine = EngineCore::Current();
    return engine ? &Of(*engine) : nullptr;
}

ResourceCache& ResourceCache::Of(EngineCore& engine) {
    if (ResourceCache* cache = engine.GetModule<ResourceCache>()) return *cache;
    return *engine.AddModule(std::make_unique<ResourceCache>(engine.settings().assetsDir));
}

void ResourceCache::RegisterLoader(std::type_index kind, resources_detail::ErasedLoader loader) {
    auto& loaders = Loaders();
    if (loaders.count(kind))
        Log::Warning("Resources: the loader of " + KindLabel(kind) + " was replaced.");
    // Assets already cached from the former loader stay; the new one serves later misses.
    loaders[kind] = std::move(loader);
}

// A failed load leaves no entry here, so the next request for the path tries again.
std::shared_ptr<void> ResourceCache::Acquire(std::type_index kind, const std::string& path,
                                             bool resident) {
    if (auto it = entries_.find({kind, path}); it != entries_.end()) {
        // The flag is only ever raised: an asset first loaded for a handle becomes resident once
        // Load asks for it, and a later handle does not undo that.
        it->second.resident |= resident;
        return it->second.asset;
    }
    if (kind == typeid(ScriptableObject)) return LoadDataAsset(path, resident);
    auto loader = Loaders().find(kind);
    if (loader == Loaders().end()) {
        Log::Error("Resources can't load " + KindLabel(kind) + " assets: no loader is registered.");
        return nullptr;
    }
    // The loader may load other assets (nested templates) through this cache.
    resources_detail::Loaded loaded = loader->second(path);
    if (!loaded.asset) return nullptr;
    // A nested load may have cached this same key meanwhile. Then the earlier entry wins and the
    // object just loaded is dropped, so that callers share one object.
    auto [it, inserted] = entries_.try_emplace({kind, path});
    if (inserted) {
        it->second.asset = std::move(loaded.asset);
        it->second.key = loaded.key;
        if (loaded.key) paths_[loaded.key] = path;
    }
    it->second.resident |= resident;
    return it->second.asset;
}

// Problems found before the asset is cached return null. After that, a bad field is logged and
// skipped, and the asset is returned with the fields that could be read.
std::shared_ptr<void> ResourceCache::LoadDataAsset(const std::string& path, bool resident) {
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) return nullptr;
    DataReadContext ctx;
    ctx.file = "Resources/" + path + ".json";
    std::string text;
    if (!ReadWholeFile(file, text)) {
        ctx.Error("can't be read");
        return nullptr;
    }
    ordered_json json;
    if (std::string error; !JsonReader::Read(text, json, &error)) {
        ctx.Error("not JSON (" + error + ")");
        return nullptr;
    }
    if (!json.is_object()) {
        ctx.Error("expected a data asset {\"type\": ...}");
        return nullptr;
    }
    auto typeKey = json.find("type");
    ctx.path = "/type";
    if (typeKey == json.end() || !typeKey->is_string()) {
        ctx.Error("a data asset needs a \"type\" name");
        return nullptr;
    }
    const std::string& typeName = typeKey->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Instance().FindByName(typeName);
    if (!type) {
        ctx.Error("unknown data asset type \"" + typeName + "\"");
        return nullptr;
    }
    std::unique_ptr<Object> made = type->createObject ? type->createObject() : nullptr;
    auto* raw = dynamic_cast<ScriptableObject*>(made.get());
    if (!raw) {
        ctx.Error("\"" + typeName + "\" is not a data asset type that can be created");
        return nullptr;
    }
    // Ownership moves only after the cast has succeeded; on the early return above, made still
    // deletes the object.
    made.release();
    std::shared_ptr<ScriptableObject> asset(raw);
    asset->SetTypeInfo(type);
    asset->SetName(Stem(path));

    // In the cache before its fields are read, so that assets naming each other share one load.
    Entry& entry = entries_[{typeid(ScriptableObject), path}];
    entry.asset = asset;
    entry.key = resources_detail::AssetKey(raw);
    entry.resident = resident;
    paths_[entry.key] = path;

    // Field readers expect the address of the concrete type, which fromObject derives from the
    // base pointer.
    void* target = type->fromObject(raw);
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Already used to choose the type, so it is not looked up as a field.
        if (it.key() == "type") continue;
        ctx.path = "/" + it.key();
        const FieldInfo* field = type->FindField(it.key());
        if (!field) {
            ctx.Error("unknown field \"" + it.key() + "\" of " + type->name);
            continue;
        }
        try {
            // May load other assets through this cache. One that refers back here gets this object
            // with its remaining fields still unread.
            field->read(target, *it, ctx);
        } catch (const std::exception& e) {
            ctx.Error(e.what());
        }
    }
    return asset;
}

// The queue shares ownership, so a request lives until it completes even if its caller drops the
// handle.
void ResourceCache::Queue(std::shared_ptr<ResourceRequestBase> request, bool byAddress) {
    pending_.push_back({std::move(request), byAddress});
}

void ResourceCache::OnFrameStart() {
    if (pending_.empty()) return;
    // Loads queued by these loads wait for the next frame.
    std::vector<Pending> batch = std::move(pending_);
    // A moved-from vector has no guaranteed content; clearing makes it surely empty before the
    // loads below add to it.
    pending_.clear();
    for (Pending& p : batch) Complete(p);
}

void ResourceCache::Complete(Pending& p) {
    ResourceRequestBase& r = *p.request;
    // Set before anything can fail, so released requests, unknown addresses and missing assets
    // also count as done, with a null asset.
    r.done_ = true;
    if (r.released_) return;
    r.resolved_ = p.byAddress ? AddressToPath(r.path_) : r.path_;
    if (r.resolved_.empty()) {
        Log::Error("No asset has the address \"" + r.path_ + "\".");
        return;
    }
    r.asset_ = Acquire(r.kind_, r.resolved_, false);
    // Acquire has just made or found this entry, so the lookup adds nothing. Each completed
    // request counts once, and Release takes the one back.
    if (r.asset_) ++entries_[{r.kind_, r.resolved_}].handles;
}

void ResourceCache::WaitForCompletion(ResourceRequestBase& request) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const Pending& p) { return p.request.get() == &request; });
    if (it == pending_.end()) return;
    // Taken out of the queue before completing: the load may queue more requests, which would
    // invalidate the iterator, and the next frame must not complete this one again.
    Pending p = std::move(*it);
    pending_.erase(it);
    Complete(p);
}

void ResourceCache::Release(ResourceRequestBase& r) {
    if (r.released_) {
        Log::Warning("The resource handle of \"" + r.path_ + "\" was already released.");
        return;
    }
    r.released_ = true;
    // Not completed yet, or nothing was found, so no handle was counted. A request still queued is
    // skipped by Complete because of the flag set above.
    if (!r.asset_) return;
    auto it = entries_.find({r.kind_, r.resolved_});
    // The count drops only if the entry holds the very asset this handle got, so the comparison
    // must come before the decrement. With two handles, the first release leaves 1 and keeps the
    // entry; the second reaches 0 and erases it unless it is resident.
    if (it != entries_.end() && it->second.asset == r.asset_ && --it->second.handles <= 0 &&
        !it->second.resident) {
        paths_.erase(it->second.key);
        entries_.erase(it);
    }
    r.asset_.reset();
}

void ResourceCache::UnloadUnused() {
    // Entries may share one owner (a mixer and its groups): they go together, once the cache
    // holds every reference to it. A dropped asset lets go of what it held, so look again.
    for (;;) {
        // Grouped by owner rather than by pointer, so pointers to different parts of one owner
        // fall together. The weak keys add nothing to use_count.
        std::map<std::weak_ptr<void>, std::vector<std::map<Key, Entry>::iterator>,
                 std::owner_less<>>
            owners;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.asset) owners[it->second.asset].push_back(it);
        // Destroyed only after the pass, so that counts seen in it stay true.
        std::vector<std::shared_ptr<void>> dropped;
        for (auto& [owner, group] : owners) {
            // Three entries sharing one owner give a use count of 3, which is not above 3, so they
            // may go; one holder outside makes it 4 and all three stay. The resident flag plays no
            // part here.
            if (owner.use_count() > static_cast<long>(group.size())) continue;
            bool handled = false;
            // A request destroyed without Release no longer adds to use_count, but its handle
            // still keeps the group.
            for (auto it : group) handled |= it->second.handles > 0;
            if (handled) continue;
            for (auto it : group) {
                paths_.erase(it->second.key);
                dropped.push_back(std::move(it->second.asset));
                // Erasing from a map invalidates only this iterator; those stored for other groups
                // remain usable.
                entries_.erase(it);
            }
        }
        // If A holds B, the first pass drops A, the second drops B, and the third finds nothing
        // and ends the loop.
        if (dropped.empty()) return;
    }
}

std::string ResourceCache::PathOf(const void* key) const {
    auto it = paths_.find(key);
    return it == paths_.end() ? std::string() : it->second;
}

void ResourceCache::LoadAddressTable() {
    // Created before reading, so a missing or malformed file leaves an empty table and is not read
    // again at each lookup. A missing file is not reported.
    addresses_.emplace();
    std::string file = assetsDir_ + "/Addresses.json";
    std::string text;
    if (!ReadWholeFile(file, text)) return;
    DataReadContext ctx;
    ctx.file = "Addresses.json";
    ordered_json json;
    if (std::string error; !JsonReader::Read(text, json, &error)) {
        ctx.Error("not JSON (" + error + ")");
        return;
    }
    if (!json.is_object()) {
        ctx.Error("expected an object of addresses and resource paths");
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it->is_string()) {
            ctx.path = "/" + it.key();
            ctx.Error("expected a resource path");
            continue;
        }
        (*addresses_)[it.key()] = it->get<std::string>();
    }
}

std::string ResourceCache::AddressToPath(const std::string& address) {
    if (!addresses_) LoadAddressTable();
    auto it = addresses_->find(address);
    return it == addresses_->end() ? std::string() : it->second;
}

// Keyed by file alone, so the label matters only for the call that compiles. A failed load is not
// remembered, and UnloadUnused does not touch these scenes.
std::shared_ptr<Prefab> ResourceCache::Scene(const std::string& file, const std::string& label) {
    if (auto it = scenes_.find(file); it != scenes_.end()) return it->second;
    std::shared_ptr<Prefab> scene = Prefab::LoadScene(file, label);
    if (scene) scenes_[file] = scene;
    return scene;
}
