#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Routines: C++20 coroutines started on a MonoBehaviour, resumed by the engine's frame.
//   Routine Blink() { co_await WaitForSeconds(1); co_await NextFrame(); co_await Other(); }
// A routine runs synchronously from StartCoroutine up to its first wait. Awaiting another
// Routine runs it at once and resumes the caller when it ends.

// The waits have constructors so that WaitForSeconds(1) also builds with compilers that don't
// take parenthesised aggregate initialisation (clang before 16).
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

enum class WaitKind { None, Frame, Seconds, Realtime, FixedStep, EndOfFrame, Condition, Child };

class Routine;

struct RoutinePromise {
    WaitKind waitKind = WaitKind::None;
    double waitUntil = 0;
    int64_t waitFrame = 0;
    int64_t waitFixedStep = 0;
    std::function<bool()> condition;
    std::coroutine_handle<RoutinePromise> child;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Suspend {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitForFixedUpdate);
    Suspend await_transform(WaitForEndOfFrame);
    Suspend await_transform(WaitUntil w);
    Suspend await_transform(WaitWhile w);
    Suspend await_transform(Routine&& r);
    Suspend await_transform(Routine& r);

    // Anything with isDone() (asset loads, web requests), held by shared_ptr.
    template <class Op>
    requires requires(const Op& op) {
        { op.isDone() } -> std::convertible_to<bool>;
    }
    Suspend await_transform(std::shared_ptr<Op> op) {
        return await_transform(WaitUntil{[op] { return op->isDone(); }});
    }
};

// Owns a coroutine frame until it is started (StartCoroutine) or awaited.
class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

inline Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// Names a started routine, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};
