#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/PerRun.h"
#include "foundation/framework/Delegate.h"

// A multicast callback: handlers run in the order they were added. Adding the same handler
// twice runs it twice; removing takes out its last copy. A raise calls the handlers listed when
// it began, so one added meanwhile first runs at the next raise. Handlers whose target object
// has been destroyed are skipped and dropped. The list belongs to one engine run: a new engine
// finds every action empty, as a new run of the game would.
template <class... Args>
class Action {
public:
    using Handler = Delegate<Args...>;

    constexpr Action() = default;

    void Add(Handler handler) {
        if (!handler.IsNull()) handlers_->push_back(std::move(handler));
    }
    template <class Target, class Method>
    void Add(Target* target, Method method) {
        Add(Handler(target, method));
    }
    void Remove(const Handler& handler) {
        std::vector<Handler>& handlers = *handlers_;
        auto it = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (it != handlers.rend()) handlers.erase(std::next(it).base());
    }
    template <class Target, class Method>
    void Remove(Target* target, Method method) {
        Remove(Handler(target, method));
    }
    Action& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Action& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
    void Clear() { handlers_->clear(); }

    bool empty() const { return handlers_->empty(); }
    explicit operator bool() const { return !empty(); }
    int Count() const { return static_cast<int>(handlers_->size()); }

    void Invoke(Args... args) {
        if (handlers_->empty()) return;
        const std::vector<Handler> listed = *handlers_;
        bool sawDead = false;
        for (const Handler& handler : listed) {
            if (handler.IsAlive()) {
                handler.Invoke(args...);
            } else {
                sawDead = true;
            }
        }
        if (sawDead) std::erase_if(*handlers_, [](const Handler& h) { return !h.IsAlive(); });
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    PerRun<std::vector<Handler>> handlers_;
};
