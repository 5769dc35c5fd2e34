#pragma once
#include <any>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// A call wired in content: a method registered for the target's type, with no argument, a
// static argument from the file, or the event's own (dynamic) argument.
struct PersistentCall {
    enum class Argument { None, Static, Dynamic };
    Ref<Object> target;  // a component, or the object itself
    std::string method;
    Argument mode = Argument::None;
    std::type_index argType = typeid(void);
    std::any value;           // a static value argument
    Ref<Object> objectValue;  // a static object argument, converted to argType at each call
    bool isObjectValue = false;
};

// In content an event is a list of calls:
//   [{"target": "Panel/Button", "component": "UI_Button", "method": "Select", "argument": 2}]
// "target" is a path as in references; "component" and "argument" are optional. Only methods
// declared in the type registry can be called; anything else is an error at load.
class ContentEventBase {
public:
    virtual ~ContentEventBase() = default;

    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }

    // Replaces the persistent calls; a call that cannot be made is reported and left out.
    bool ReadCalls(const ordered_json& v, FieldReadContext& ctx);
    void WriteCalls(ordered_json& out) const;

    // How a static object argument becomes the std::any that a method taking pointerType wants.
    using ObjectArgument = std::function<std::any(Object* picked)>;
    static void RegisterObjectArgument(std::type_index pointerType, ObjectArgument convert);

protected:
    explicit ContentEventBase(std::type_index dynamicArg) : dynamicArg_(dynamicArg) {}
    // Calls whose target is gone are skipped; a call that throws is logged and the rest go on.
    void InvokeCalls(const std::any* dynamicArg) const;
    static void ReportListenerError(const char* message);

private:
    bool ReadCall(const ordered_json& c, FieldReadContext& ctx, PersistentCall& call) const;

    std::type_index dynamicArg_;
    std::vector<PersistentCall> calls_;
};

namespace content_event_detail {
template <class... Args>
struct ArgumentOf {
    using type = void;
};
template <class A>
struct ArgumentOf<A> {
    using type = std::decay_t<A>;
};
}  // namespace content_event_detail

// ContentEvent<> carries no argument; ContentEvent<T> passes its T to calls that take one
// and give none themselves. Game event types derive from it
// (class MotoroEventVector2 : public ContentEvent<Vector2> {}).
template <class... Args>
class ContentEvent : public ContentEventBase {
    static_assert(sizeof...(Args) <= 1, "a content event takes at most one argument");

public:
    using Listener = std::function<void(Args...)>;

    ContentEvent() : ContentEventBase(ArgType()) {}

    // Persistent calls run first, then listeners in the order they were added. Returns an id
    // for RemoveListener.
    int AddListener(Listener listener) { return Add(std::move(listener), nullptr); }
    // A listener that stops being called once owner is destroyed.
    int AddListener(Object* owner, Listener listener) { return Add(std::move(listener), owner); }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            InvokeCalls(nullptr);
        } else {
            std::any dynamicArg(std::in_place_type<Argument>, args...);
            InvokeCalls(&dynamicArg);
        }
        if (listeners_.empty()) return;
        // A listener may add or remove listeners; this call reaches those that were there.
        std::vector<Entry> snapshot = listeners_;
        for (Entry& e : snapshot) {
            if (e.owned && !e.owner) continue;
            try {
                e.listener(args...);
            } catch (const std::exception& ex) {
                ReportListenerError(ex.what());
            } catch (...) {
                ReportListenerError("unknown exception");
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
        Ref<Object> owner;
        bool owned;
    };
    using Argument = typename content_event_detail::ArgumentOf<Args...>::type;
    static std::type_index ArgType() { return typeid(Argument); }
    int Add(Listener listener, Object* owner) {
        std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner; });
        int id = nextId_++;
        listeners_.push_back({id, std::move(listener), Ref<Object>(owner), owner != nullptr});
        return id;
    }

    std::vector<Entry> listeners_;
    int nextId_ = 1;
};
