#pragma once
#include <cstdint>

namespace per_run_detail {
// The running engine's run number, 0 when no engine runs.
uint64_t CurrentRun();
}  // namespace per_run_detail

// A static value that belongs to one run of the engine: the first use in a new run finds it back
// at its initial value, as a fresh program would.
//   static inline PerRun<int> BULLETS_EXISTS{0};   ++BULLETS_EXISTS;   if (BULLETS_EXISTS == 0)
// Outside a run it keeps whatever it holds.
template <class T>
class PerRun {
public:
    constexpr explicit PerRun(T initial) : initial_(initial), value_(initial) {}
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& get() const {
        uint64_t run = per_run_detail::CurrentRun();
        if (run != 0 && run != run_) {
            run_ = run;
            value_ = initial_;
        }
        return value_;
    }
    operator T() const { return get(); }  // NOLINT: reads like the plain static it stands for
    // Members of the value itself: PerRun<Action<>> onThrow; onThrow->Add(handler).
    T* operator->() const { return &get(); }

    PerRun& operator=(T value) {
        get() = value;
        return *this;
    }
    PerRun& operator++() {
        ++get();
        return *this;
    }
    PerRun& operator--() {
        --get();
        return *this;
    }
    PerRun& operator+=(T delta) {
        get() += delta;
        return *this;
    }
    PerRun& operator-=(T delta) {
        get() -= delta;
        return *this;
    }

private:
    T initial_;
    mutable T value_;
    mutable uint64_t run_ = 0;
};
