#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/data/ScriptableObject.h"

namespace resources_detail {
// Data assets are cached under their common base and cast on the way out; other kinds are
// cached under their own type.
template <class T>
std::type_index KindOf() {
    if constexpr (std::is_base_of_v<ScriptableObject, T>) {
        return typeid(ScriptableObject);
    } else {
        return typeid(T);
    }
}
template <class T>
std::shared_ptr<T> Typed(const std::shared_ptr<void>& asset) {
    if constexpr (std::is_base_of_v<ScriptableObject, T>) {
        return std::dynamic_pointer_cast<T>(std::static_pointer_cast<ScriptableObject>(asset));
    } else {
        return std::static_pointer_cast<T>(asset);
    }
}
}  // namespace resources_detail

// An asynchronous load. It completes at the start of a later frame; a routine can wait for it
// with co_await. The asset stays loaded for the handle until Resources::Release(handle).
class ResourceRequestBase {
public:
    ResourceRequestBase(std::type_index kind, std::string path)
        : kind_(kind), path_(std::move(path)) {}
    virtual ~ResourceRequestBase() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    bool released() const { return released_; }
    // The resource path or address that was asked for.
    const std::string& path() const { return path_; }

protected:
    const std::shared_ptr<void>& erasedAsset() const { return asset_; }

private:
    friend class ResourceCache;
    std::type_index kind_;
    std::string path_;
    std::string resolved_;  // the resource path an address stood for
    std::shared_ptr<void> asset_;
    bool done_ = false;
    bool released_ = false;
};

template <class T>
class ResourceRequest : public ResourceRequestBase {
public:
    using ResourceRequestBase::ResourceRequestBase;
    // Null until done, after a release, or when nothing of type T is at the path.
    std::shared_ptr<T> asset() const { return resources_detail::Typed<T>(erasedAsset()); }
};
