#pragma once
#include <cstdint>
#include <utility>

// The run number of the engine now running (EngineCore::runId); 0 while none runs.
uint64_t CurrentEngineRun();

// A static value that belongs to one run of the engine: the first use under a new engine finds
// it back at its initial value, as a fresh program would, so caches, counters, recorders and
// event lists never leak from one run (or one test) into the next. Outside a run it keeps what
// it holds. Constant-initialisable for `static constinit` fields.
//   static inline constinit PerRun<int> BULLETS_EXISTS{0};   ++BULLETS_EXISTS;
//   static PerRun<std::vector<Pulse>> pulses;                 pulses->push_back(pulse);
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    constexpr explicit PerRun(T initial) : initial_(initial), value_(std::move(initial)) {}

    T& get() const {
        const uint64_t run = CurrentEngineRun();
        if (run != 0 && run != run_) {
            run_ = run;
            value_ = initial_;
        }
        return value_;
    }
    operator T() const { return get(); }  // NOLINT: reads like the plain static it stands for
    T& operator*() const { return get(); }
    // Members of the value itself: PerRun<Action<>> onThrow; onThrow->Add(handler).
    T* operator->() const { return &get(); }

    PerRun& operator=(T value) {
        get() = std::move(value);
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
    T initial_{};
    mutable T value_{};
    mutable uint64_t run_ = 0;
};
