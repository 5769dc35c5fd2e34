#pragma once
#include <cstdint>

// The run number of the engine now running (EngineCore::runId); 0 while none runs.
uint64_t CurrentEngineRun();

// Static state that belongs to one engine run: the first use under a new engine finds the
// value at its default again, so caches, recorders and event lists never leak from one run
// (or one test) into the next. Constant-initialisable for `static constinit` fields.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;

    T& get() {
        Follow();
        return value_;
    }
    const T& get() const {
        Follow();
        return value_;
    }
    T& operator*() { return get(); }
    const T& operator*() const { return get(); }
    T* operator->() { return &get(); }
    const T* operator->() const { return &get(); }

private:
    void Follow() const {
        const uint64_t run = CurrentEngineRun();
        if (run == run_) return;
        run_ = run;
        value_ = T{};
    }

    mutable T value_{};
    mutable uint64_t run_ = 0;
};
