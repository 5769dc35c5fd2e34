#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A pointer to an interface that may or may not be an engine object. When it is one (a
// component implementing the interface), the pointer reads null once the object is destroyed;
// a plain object is not tracked and its owner must remove it before it goes away.
template <class T>
class TrackedPtr {
public:
    TrackedPtr() = default;
    TrackedPtr(T* p) : ptr_(p) {  // NOLINT
        if (p) {
            if (const Object* object = ref_detail::AsObject(p)) token_ = object->lifeToken();
        }
    }

    T* get() const { return token_ && !token_->alive ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The pointer as given, alive or not.
    T* raw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};
