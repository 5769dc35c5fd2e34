/*
 * Forwards the static asset calls to the cache of the running engine and turns resource paths into
 * file names. Each call but loader registration and type labels looks up the current cache first;
 * without an engine it does nothing or yields null or an empty string. Cache loaders call back
 * into FindFile, which checks a path before it looks on disk.
 */
#include "engine/data/Resources.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/ResourceCache.h"

namespace {
// Resource paths come from content; keep them inside assets/Resources.
bool IsSafeResourcePath(const std::string& path) {
    // A null character would end the name early in system calls and cut off the extension added
    // later.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The bound includes size() so that the empty segment after a trailing slash is visited too,
    // and the loop then ends at the break.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view segment(path.data() + start,
                                 (slash == std::string::npos ? path.size() : slash) - start);
        // Whole segments are compared: "UI/../x" is refused, while "a..b" passes.
        if (segment == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}
}  // namespace

std::shared_ptr<void> Resources::Acquire(std::type_index kind, const std::string& path) {
    ResourceCache* cache = ResourceCache::Current();
    // True makes the asset resident, so releasing the last handle does not unload it.
    return cache ? cache->Acquire(kind, path, true) : nullptr;
}

void Resources::Queue(std::shared_ptr<ResourceRequestBase> request, bool byAddress) {
    if (ResourceCache* cache = ResourceCache::Current())
        cache->Queue(std::move(request), byAddress);
}

void Resources::WaitForCompletion(const std::shared_ptr<ResourceRequestBase>& handle) {
    if (!handle) return;
    if (ResourceCache* cache = ResourceCache::Current()) cache->WaitForCompletion(*handle);
}

void Resources::Release(const std::shared_ptr<ResourceRequestBase>& handle) {
    if (!handle) return;
    if (ResourceCache* cache = ResourceCache::Current()) cache->Release(*handle);
}

void Resources::UnloadUnusedAssets() {
    if (ResourceCache* cache = ResourceCache::Current()) cache->UnloadUnused();
}

// Needs no running engine, because the loader table is shared by the process.
void Resources::RegisterErasedLoader(std::type_index kind, resources_detail::ErasedLoader loader) {
    ResourceCache::RegisterLoader(kind, std::move(loader));
}

std::string Resources::FindFile(const std::string& path,
                                std::initializer_list<const char*> extensions) {
    ResourceCache* cache = ResourceCache::Current();
    if (!cache) return {};
    if (!IsSafeResourcePath(path)) {
        Log::Error("Resource path \"" + path + "\" is not a path below Resources.");
        return {};
    }
    std::string base = cache->assetsDir() + "/Resources/" + path;
    // With an error code, a file that can't be examined counts as absent instead of throwing, and
    // the next extension is tried.
    std::error_code ec;
    for (const char* ext : extensions) {
        std::string file = base + ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::string Resources::PathOfKey(const void* key) {
    ResourceCache* cache = ResourceCache::Current();
    // A null key, from a null asset, gives an empty path without a lookup.
    return cache && key ? cache->PathOf(key) : std::string();
}

std::string Resources::AddressToPath(const std::string& address) {
    ResourceCache* cache = ResourceCache::Current();
    return cache ? cache->AddressToPath(address) : std::string();
}

std::string Resources::TypeLabel(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type)))
        return info->name;
    return DemangledName(type);
}
