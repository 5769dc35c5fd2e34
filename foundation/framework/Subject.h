#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/PerRun.h"
#include "foundation/framework/Delegate.h"

namespace Observable {

// An observer list with up to three payloads. Rise calls the observers from the last registered
// to the first. Empty observers and those whose target object has been destroyed are dropped
// when the walk reaches them. The list belongs to one engine run: a new engine finds every
// subject empty.
template <class... Args>
class Subject {
    static_assert(sizeof...(Args) <= 3, "subjects carry at most three payloads");

public:
    using Observer = Delegate<Args...>;

    constexpr Subject() = default;

    // Adds the observer unless an equal one (same target and method) is listed.
    void Register(Observer observer) {
        std::vector<Observer>& observers = *observers_;
        if (std::find(observers.begin(), observers.end(), observer) == observers.end())
            observers.push_back(std::move(observer));
    }
    template <class Target, class Method>
    void Register(Target* target, Method method) {
        Register(Observer(target, method));
    }

    // Removes the first equal observer, if any.
    void Unregister(const Observer& observer) {
        std::vector<Observer>& observers = *observers_;
        auto it = std::find(observers.begin(), observers.end(), observer);
        if (it != observers.end()) observers.erase(it);
    }
    template <class Target, class Method>
    void Unregister(Target* target, Method method) {
        Unregister(Observer(target, method));
    }

    void Rise(Args... args) {
        if (observers_->empty()) return;
        // The walk goes over the observers listed when it began: one that registers now is
        // not called, and one unregistered by an earlier observer of this raise is skipped.
        const std::vector<Observer> listed = *observers_;
        for (size_t i = listed.size(); i-- > 0;) {
            const Observer& observer = listed[i];
            if (!observer.IsAlive()) {
                Unregister(observer);
            } else if (IsListed(observer)) {
                observer.Invoke(args...);
            }
        }
    }

    int Count() const { return static_cast<int>(observers_->size()); }

private:
    bool IsListed(const Observer& observer) const {
        return std::find(observers_->begin(), observers_->end(), observer) != observers_->end();
    }

    PerRun<std::vector<Observer>> observers_;
};

}  // namespace Observable
