#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

class Object;

// Shared by an object and every Ref to it; cleared when the object is really destroyed.
struct LifeToken {
    bool alive = true;
};

namespace ref_detail {
std::shared_ptr<LifeToken> TokenOf(const Object* object);
template <class T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        return dynamic_cast<const Object*>(p);
    }
}
}  // namespace ref_detail

// A weak handle to an engine object, a component or an interface a component implements.
// It reads as null once its target has been destroyed (at the end of the frame of Destroy).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p) {   // NOLINT
        if (p) token_ = ref_detail::TokenOf(ref_detail::AsObject(p));
        if (!token_) ptr_ = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : token_(other.token()), ptr_(other.raw()) {}  // NOLINT

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT

    // Same target, alive or not; two null refs are equal.
    bool SameTarget(const Ref& o) const { return ptr_ == o.ptr_; }
    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    const std::shared_ptr<LifeToken>& token() const { return token_; }
    T* raw() const { return ptr_; }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.get() == b.get();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}
