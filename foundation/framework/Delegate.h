#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace delegate_detail {
template <class M, class Target, class... Args>
concept MethodOf = std::is_member_function_pointer_v<M> && std::is_invocable_v<M, Target*, Args...>;

template <class F, class... Args>
concept FunctionOf = std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>> &&
    std::is_invocable_v<F, Args...>;

template <class F, class... Args>
concept OwnedCallable = !std::is_member_function_pointer_v<std::decay_t<F>> &&
                        std::is_invocable_v<std::decay_t<F>&, Args...>;

// Lambdas and function objects; function pointers and nullptr have their own constructors.
template <class F, class Self, class... Args>
concept FreeCallable =
    !std::is_same_v<std::decay_t<F>, Self> && !std::is_pointer_v<std::decay_t<F>> &&
    !std::is_function_v<std::remove_reference_t<F>> &&
    !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
    std::is_invocable_v<std::decay_t<F>&, Args...>;
}  // namespace delegate_detail

// One event handler with an identity: two delegates are equal when they have the same target
// object and the same method, so a listener can remove what it added by naming it again.
// A delegate whose target is an engine object (or a component behind an interface) goes dead
// once that object is destroyed; events skip and drop dead delegates instead of calling into
// freed memory. Targets that are not engine objects are not tracked: their owner must remove
// them before it goes away.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}  // NOLINT: an empty handler, as events accept one

    // A method of target.
    template <class Target, delegate_detail::MethodOf<Target, Args...> Method>
    Delegate(Target* target, Method method) {
        if (!target || !method) return;
        Track(target);
        key_.type = typeid(Method);
        static_assert(sizeof(Method) <= sizeof(key_.bytes), "unexpected member pointer size");
        std::memcpy(key_.bytes.data(), &method, sizeof(Method));
        fn_ = std::make_shared<const Fn>([target, method](Args... args) {
            std::invoke(method, target, std::forward<Args>(args)...);
        });
    }

    // A free or static function.
    template <delegate_detail::FunctionOf<Args...> Function>
    Delegate(Function function) {  // NOLINT
        if (!function) return;
        key_.type = typeid(function);
        std::memcpy(key_.bytes.data(), &function, sizeof(function));
        fn_ = std::make_shared<const Fn>(
            [function](Args... args) { function(std::forward<Args>(args)...); });
    }

    // A callable owned by owner: dropped once owner is destroyed. Every such delegate is
    // unique; keep it to remove it later.
    template <class Owner, delegate_detail::OwnedCallable<Args...> F>
    Delegate(Owner* owner, F&& callable) {
        Track(owner);
        MakeUnique<F>();
        fn_ = std::make_shared<const Fn>(std::forward<F>(callable));
    }

    // A callable with no owner. Every such delegate is unique; keep it to remove it later.
    template <delegate_detail::FreeCallable<Delegate, Args...> F>
    Delegate(F&& callable) {  // NOLINT
        MakeUnique<F>();
        fn_ = std::make_shared<const Fn>(std::forward<F>(callable));
    }

    bool IsNull() const { return !fn_; }
    // False when null or when the target object has been destroyed.
    bool IsAlive() const { return fn_ && (!token_ || token_->alive); }

    // Calls the handler if it is alive.
    void Invoke(Args... args) const {
        if (IsAlive()) (*fn_)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.token_ == b.token_ && a.key_ == b.key_ &&
               a.IsNull() == b.IsNull();
    }

private:
    using Fn = std::function<void(Args...)>;

    struct Key {
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        uint64_t serial = 0;
        bool operator==(const Key&) const = default;
    };

    template <class Target>
    void Track(Target* target) {
        if (!target) return;
        if constexpr (std::is_polymorphic_v<Target>) {
            // The most derived object, so a component seen through two interfaces is one target.
            target_ = dynamic_cast<const void*>(target);
        } else {
            target_ = static_cast<const void*>(target);
        }
        if constexpr (std::is_base_of_v<Object, Target>) {
            token_ = target->lifeToken();
        } else if constexpr (std::is_polymorphic_v<Target>) {
            if (auto* object = dynamic_cast<const Object*>(target)) token_ = object->lifeToken();
        }
    }

    template <class F>
    void MakeUnique() {
        static std::atomic<uint64_t> next{1};
        key_.type = typeid(std::decay_t<F>);
        key_.serial = next++;
    }

    std::shared_ptr<const Fn> fn_;
    std::shared_ptr<LifeToken> token_;
    const void* target_ = nullptr;
    Key key_;
};
