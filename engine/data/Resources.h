#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/TypeRegistry.h"
#include "engine/data/ResourceRequest.h"
#include "engine/data/ScriptableObject.h"

namespace resources_detail {
// Identifies an asset whatever base it is seen through.
template <class T>
const void* AssetKey(const T* asset) {
    if constexpr (std::is_polymorphic_v<T>) {
        return asset ? dynamic_cast<const void*>(asset) : nullptr;
    } else {
        return asset;
    }
}
struct Loaded {
    std::shared_ptr<void> asset;
    const void* key = nullptr;
};
using ErasedLoader = std::function<Loaded(const std::string& path)>;
}  // namespace resources_detail

// Assets under the engine's assets folder, by resource path below assets/Resources without the
// extension ("Prefabs/UI/LoadingCanvas" is assets/Resources/Prefabs/UI/LoadingCanvas.json).
// Templates (Prefab), data assets (ScriptableObject types) and texts (TextAsset) load here; other
// engine areas add their kinds with RegisterLoader. Every load of a path yields the same object
// while it stays loaded.
//
// A missing asset loads as null without a message: callers that need it report it (content
// references do, with their file and JSON path).
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return resources_detail::Typed<T>(Acquire(resources_detail::KindOf<T>(), path));
    }

    // Completes at the start of the next frame; release the handle when done with the asset.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
        auto request = std::make_shared<ResourceRequest<T>>(resources_detail::KindOf<T>(), path);
        Queue(request, false);
        return request;
    }
    // The same by address, looked up in the address table assets/Addresses.json
    // ({"address": "resource/path", ...}). An unknown address completes with null.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAssetAsync(const std::string& address) {
        auto request = std::make_shared<ResourceRequest<T>>(resources_detail::KindOf<T>(), address);
        Queue(request, true);
        return request;
    }
    // Completes the handle's load in this call instead of at the next frame: the caller waits
    // for the file to be read. Nothing happens for a handle that is already done.
    static void WaitForCompletion(const std::shared_ptr<ResourceRequestBase>& handle);
    // Ends the handle's hold on its asset. An asset loaded only through handles is unloaded
    // when the last one is released; one that Load returned stays loaded.
    static void Release(const std::shared_ptr<ResourceRequestBase>& handle);
    // Drops every loaded asset that nothing but the cache holds any more, whether Load or a
    // handle loaded it; the next load reads its file again. Held assets, and what they hold,
    // stay. Data assets that only name each other in a ring stay too.
    static void UnloadUnusedAssets();

    // Lets another engine area load its asset kind (sprites, sounds). The loader gets the
    // resource path and returns null when there is nothing there.
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        static_assert(!std::is_base_of_v<ScriptableObject, T>, "data assets load from JSON");
        RegisterErasedLoader(typeid(T), [loader = std::move(loader)](const std::string& path) {
            std::shared_ptr<T> asset = loader(path);
            return resources_detail::Loaded{asset, resources_detail::AssetKey(asset.get())};
        });
    }

    // The file of a resource path with the first of the extensions that exists, or "" when
    // none does or the path would leave assets/Resources.
    static std::string FindFile(const std::string& path,
                                std::initializer_list<const char*> extensions);
    // The resource path an asset was loaded from; "" for assets made in code.
    template <class T>
    static std::string PathOf(const std::shared_ptr<T>& asset) {
        return PathOfKey(resources_detail::AssetKey(asset.get()));
    }
    // "" when the address table does not know the address.
    static std::string AddressToPath(const std::string& address);

    // For asset references in content: a missing or mistyped asset is reported through ctx.
    template <class T>
    static std::shared_ptr<T> LoadReferenced(const std::string& path, FieldReadContext& ctx) {
        std::shared_ptr<void> erased = Acquire(resources_detail::KindOf<T>(), path);
        if (!erased) {
            ctx.Error("missing asset \"" + path + "\"");
            return nullptr;
        }
        std::shared_ptr<T> asset = resources_detail::Typed<T>(erased);
        if (!asset) ctx.Error("asset \"" + path + "\" is not a " + TypeLabel(typeid(T)));
        return asset;
    }

private:
    static std::shared_ptr<void> Acquire(std::type_index kind, const std::string& path);
    static void Queue(std::shared_ptr<ResourceRequestBase> request, bool byAddress);
    static void RegisterErasedLoader(std::type_index kind, resources_detail::ErasedLoader loader);
    static std::string PathOfKey(const void* key);
    static std::string TypeLabel(const std::type_info& type);
};
