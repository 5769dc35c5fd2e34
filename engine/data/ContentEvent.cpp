/*
 * Turns an event's JSON call list into PersistentCall records, writes them back and runs them.
 * Reading resolves each call's target and method through the type registry and settles where the
 * argument comes from, so a run only has to find the method by name again and hand it a std::any.
 * Two tables keyed by argument type serve static arguments: one holds codecs for plain values, the
 * other converts a picked object to the pointer type a method takes. A call that fails to read is
 * reported through the context and dropped, while the calls around it stay.
 */
#include "engine/data/ContentEvent.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/EngineCore.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/data/DataCodecs.h"

namespace {

// Reading and writing of one plain value type behind std::any, so that a codec can be chosen at
// run time from a method's argType.
struct ValueArgument {
    std::function<bool(const ordered_json&, FieldReadContext&, std::any&)> read;
    std::function<void(const std::any&, ordered_json&)> write;
};

template <class T>
ValueArgument ValueArgumentOf() {
    // out is assigned only after the codec succeeds, so a failed read leaves it as it was.
    return {[](const ordered_json& v, FieldReadContext& ctx, std::any& out) {
                T value{};
                if (!FieldCodec<T>::Read(value, v, ctx)) return false;
                out = std::move(value);
                return true;
            },
            [](const std::any& a, ordered_json& out) {
                // The pointer form of any_cast gives null on a type mismatch, so an any holding
                // another type writes nothing instead of throwing.
                if (const T* value = std::any_cast<T>(&a)) FieldCodec<T>::Write(*value, out);
            }};
}

const std::unordered_map<std::type_index, ValueArgument>& ValueArguments() {
    static const std::unordered_map<std::type_index, ValueArgument> table = {
        {typeid(int), ValueArgumentOf<int>()},
        {typeid(float), ValueArgumentOf<float>()},
        {typeid(bool), ValueArgumentOf<bool>()},
        {typeid(std::string), ValueArgumentOf<std::string>()},
        {typeid(Vector2), ValueArgumentOf<Vector2>()},
    };
    return table;
}

// Built on first use, so a registration made while other files' statics are being initialised
// still finds a constructed table.
std::unordered_map<std::type_index, ContentEventBase::ObjectArgument>& ObjectArguments() {
    static std::unordered_map<std::type_index, ContentEventBase::ObjectArgument> table;
    return table;
}

const ContentEventBase::ObjectArgument* FindObjectArgument(std::type_index type) {
    // Runs once, at the first lookup, and overwrites: a converter registered earlier for one of
    // these types is replaced, a later one wins. The pointer returned below stays valid through
    // later registrations, because unordered_map does not move its elements.
    static const bool defaults = [] {
        RegisterObjectArgumentType<GameObject>();
        RegisterObjectArgumentType<Transform>();
        RegisterObjectArgumentType<Component>();
        RegisterObjectArgumentType<MonoBehaviour>();
        RegisterObjectArgumentType<Object>();
        return true;
    }();
    (void)defaults;
    auto& table = ObjectArguments();
    auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}

// The component comes first because a path with a component fills in both fields: "Panel/Button"
// with "UI_Button" picks the component, the path alone picks the game object. An empty target
// gives null.
Object* Picked(const RefTarget& t) {
    if (t.component) return t.component;
    if (t.object) return t.object;
    return t.gameObject;
}

// Error paths below the call's own path.
class SubPath {
public:
    SubPath(FieldReadContext& ctx, const char* key) : ctx_(ctx), saved_(ctx.path) {
        ctx.path += key;
    }
    // Restoring in the destructor covers the early returns between the error checks as well.
    ~SubPath() { ctx_.path = saved_; }

private:
    FieldReadContext& ctx_;
    std::string saved_;
};

}  // namespace

void ContentEventBase::RegisterObjectArgument(std::type_index pointerType, ObjectArgument convert) {
    ObjectArguments()[pointerType] = std::move(convert);
}

bool ContentEventBase::ReadCalls(const ordered_json& v, FieldReadContext& ctx) {
    if (!v.is_array()) {
        ctx.Error(std::string("expected an array of calls, found ") + v.type_name());
        return false;
    }
    // The new list is built aside, so input that is not an array leaves the event's current calls
    // untouched.
    std::vector<PersistentCall> calls;
    calls.reserve(v.size());
    std::string base = ctx.path;
    for (size_t i = 0; i < v.size(); ++i) {
        // The index is the position in the file, not in calls, so it stays right after a dropped
        // call. With base "/onClick" the third call reports under "/onClick/2".
        ctx.path = base + "/" + std::to_string(i);
        PersistentCall call;
        if (ReadCall(v[i], ctx, call)) calls.push_back(std::move(call));
    }
    ctx.path = base;
    calls_ = std::move(calls);
    return true;
}

bool ContentEventBase::ReadCall(const ordered_json& c, FieldReadContext& ctx,
                                PersistentCall& call) const {
    if (!c.is_object()) {
        ctx.Error(std::string("expected a call {\"target\", \"method\"}, found ") + c.type_name());
        return false;
    }
    auto method = c.find("method");
    if (method == c.end() || !method->is_string()) {
        SubPath at(ctx, "/method");
        ctx.Error("a call needs a method name");
        return false;
    }
    call.method = method->get<std::string>();

    RefTarget target;
    {
        SubPath at(ctx, "/target");
        auto t = c.find("target");
        if (t == c.end()) {
            ctx.Error("a call needs a target");
            return false;
        }
        auto component = c.find("component");
        // A string target takes its component from the call itself. The object form, which
        // WriteCalls produces, carries its own, so the call's "component" is ignored there.
        bool ok = t->is_string() ? data_detail::ReadPathTarget(
                                       t->get_ref<const std::string&>(),
                                       component == c.end() ? nullptr : &*component, ctx, target)
                                 : data_detail::ReadRefTarget(*t, ctx, target);
        if (!ok) return false;
        // A null target or instance id 0 reads successfully as an empty reference. It has to be
        // refused here, since the receiver is dereferenced below.
        if (target.IsNull()) {
            ctx.Error("the call's target is gone");
            return false;
        }
    }
    Object* receiver = Picked(target);
    const TypeInfo* type = receiver->typeInfo();
    const MethodInfo* m = type ? type->FindMethod(call.method) : nullptr;
    if (!m) {
        SubPath at(ctx, "/method");
        ctx.Error("\"" + call.method + "\" is not a registered method of " +
                  (type ? type->name : std::string("its target")));
        return false;
    }
    call.target = Ref<Object>(receiver);
    call.argType = m->argType;

    auto argument = c.find("argument");
    if (argument != c.end()) {
        SubPath at(ctx, "/argument");
        if (!m->TakesArgument()) {
            ctx.Error(call.method + " takes no argument");
            return false;
        }
        call.mode = PersistentCall::Argument::Static;
        // Object types are checked before value codecs. A null argument is allowed: the target
        // stays empty, the stored reference is null, and the method receives a null pointer.
        if (FindObjectArgument(m->argType)) {
            RefTarget value;
            if (!data_detail::ReadRefTarget(*argument, ctx, value)) return false;
            call.isObjectValue = true;
            call.objectValue = Ref<Object>(Picked(value));
            return true;
        }
        auto codec = ValueArguments().find(m->argType);
        if (codec == ValueArguments().end()) {
            ctx.Error(call.method + " takes an argument of a type content cannot give");
            return false;
        }
        return codec->second.read(*argument, ctx, call.value);
    }
    if (m->TakesArgument()) {
        // The types must match exactly, as the event's std::any is passed on unconverted: an int
        // event cannot feed a method that takes a float. For an event without an argument
        // dynamicArg_ is void.
        if (m->argType != dynamicArg_) {
            ctx.Error(call.method + " takes an argument and the call gives none");
            return false;
        }
        call.mode = PersistentCall::Argument::Dynamic;
    }
    return true;
}

void ContentEventBase::WriteCalls(ordered_json& out) const {
    out = ordered_json::array();
    for (const PersistentCall& call : calls_) {
        ordered_json c = ordered_json::object();
        // The id names the picked component itself, so no "component" key is needed to read it
        // back.
        data_detail::WriteRef(call.target.get(), c["target"]);
        c["method"] = call.method;
        // Only static arguments are written. For the other modes the missing key lets ReadCall
        // derive the mode again from the method's signature.
        if (call.mode == PersistentCall::Argument::Static) {
            if (call.isObjectValue) {
                data_detail::WriteRef(call.objectValue.get(), c["argument"]);
            } else if (auto codec = ValueArguments().find(call.argType);
                       codec != ValueArguments().end()) {
                codec->second.write(call.value, c["argument"]);
            }
        }
        out.push_back(std::move(c));
    }
}

void ContentEventBase::InvokeCalls(const std::any* dynamicArg) const {
    // Stands in when there is no argument, so that arg can always be dereferenced.
    static const std::any none;
    // A call may destroy things; the calls themselves stay until the end of the frame.
    for (size_t i = 0; i < calls_.size(); ++i) {
        const PersistentCall& call = calls_[i];
        Object* target = call.target.get();
        if (!target) continue;
        const MethodInfo* m =
            target->typeInfo() ? target->typeInfo()->FindMethod(call.method) : nullptr;
        if (!m) continue;
        // Declared outside the branches because arg may point to it until the method has run.
        std::any converted;
        const std::any* arg = &none;
        if (call.mode == PersistentCall::Argument::Dynamic && dynamicArg) {
            arg = dynamicArg;
        } else if (call.mode == PersistentCall::Argument::Static) {
            if (call.isObjectValue) {
                // Converting at each run uses the reference's present state. The converters from
                // RegisterObjectArgumentType turn null into a typed null T*, so the any still
                // holds the pointer type the method expects.
                if (const ObjectArgument* convert = FindObjectArgument(call.argType))
                    converted = (*convert)(call.objectValue.get());
                arg = &converted;
            } else {
                arg = &call.value;
            }
        }
        // The cast gives null for a target that is not a component, such as a game object.
        EngineCore::Guard(dynamic_cast<Component*>(target), "a content event call",
                          [&] { m->invoke(target, *arg); });
    }
}

void ContentEventBase::ReportListenerError(const char* message) {
    Log::Error(std::string("Exception in a content event listener: ") + message);
}
