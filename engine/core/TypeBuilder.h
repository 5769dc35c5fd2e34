/*
 * Turns the declarations in a type's Reflect into type-erased closures stored in its TypeInfo, so
 * that fields and methods can be used by name. Field() pairs a member pointer with the FieldCodec
 * of its type, and Method() wraps a call that takes its argument as std::any. Base() copies what
 * the base has declared by then, so the base must be fully registered first. RegisterEnum() does
 * the same job for enums, passing values as int64_t.
 */
#pragma once
// The member templates of TypeBuilder (what a Reflect body calls) and enum registration. Include
// engine/data/Reflect.h (which brings this, the field codecs and the data codecs) in the source
// file defining Reflect.
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

template <class T>
template <class F>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, F T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = typeid(F);
    // obj must be the address of a T: a cast from void* cannot adjust the pointer. Base()
    // therefore wraps these closures for derived types.
    f.read = [member](void* obj, const ordered_json& v, FieldReadContext& ctx) {
        FieldCodec<F>::Read(static_cast<T*>(obj)->*member, v, ctx);
    };
    f.write = [member](const void* obj, ordered_json& out) {
        FieldCodec<F>::Write(static_cast<const T*>(obj)->*member, out);
    };
    f.address = [member](void* obj) -> void* { return &(static_cast<T*>(obj)->*member); };
    type_builder_detail::AddField(info_, std::move(f));
    return *this;
}

template <class T>
template <class R, class C>
requires std::is_base_of_v<C, T> TypeBuilder<T>
&TypeBuilder<T>::Method(std::string name, R (C::*fn)()) {
    MethodInfo m;
    m.name = std::move(name);
    // The cast is unchecked, so self must really be a T. The argument is ignored and any result is
    // dropped.
    m.invoke = [fn](Object* self, const std::any&) { (static_cast<T*>(self)->*fn)(); };
    type_builder_detail::AddMethod(info_, std::move(m));
    return *this;
}

template <class T>
template <class R, class C, class A>
requires std::is_base_of_v<C, T> TypeBuilder<T>
&TypeBuilder<T>::Method(std::string name, R (C::*fn)(A)) {
    using Arg = std::decay_t<A>;
    MethodInfo m;
    m.name = std::move(name);
    m.argType = typeid(Arg);
    // Built before m is moved away, and copied into the closure for its error message.
    std::string label = info_.name + "." + m.name;
    m.invoke = [fn, label](Object* self, const std::any& arg) {
        // any_cast accepts only the exact decayed type. A const std::string& parameter needs a
        // std::string, and an int passed for a float is reported without calling the method.
        if (const Arg* value = std::any_cast<Arg>(&arg)) {
            (static_cast<T*>(self)->*fn)(*value);
        } else {
            type_builder_detail::ReportArgumentMismatch(label);
        }
    };
    type_builder_detail::AddMethod(info_, std::move(m));
    return *this;
}

template <class T>
template <class B>
requires std::is_base_of_v<B, T> TypeBuilder<T>
&TypeBuilder<T>::Base() {
    TypeInfo& b = TypeRegistry::Instance().Get<B>();
    info_.base = &b;
    std::vector<FieldInfo> inherited;
    for (const FieldInfo& bf : b.fields) {
        FieldInfo f = bf;
        // The base closure expects the address of the B part, which may differ from that of the T,
        // so the pointer goes from void* to T* and then to B*.
        f.read = [r = bf.read](void* obj, const ordered_json& v, FieldReadContext& ctx) {
            r(static_cast<B*>(static_cast<T*>(obj)), v, ctx);
        };
        f.write = [w = bf.write](const void* obj, ordered_json& out) {
            w(static_cast<const B*>(static_cast<const T*>(obj)), out);
        };
        f.address = [a = bf.address](void* obj) {
            return a(static_cast<B*>(static_cast<T*>(obj)));
        };
        inherited.push_back(std::move(f));
    }
    // Inserting at the front keeps base fields first even when T declared its own before calling
    // Base().
    info_.fields.insert(info_.fields.begin(), inherited.begin(), inherited.end());
    for (const MethodInfo& m : b.methods) {
        // A method T has already declared wins over the inherited one; one declared later replaces
        // it through AddMethod(). The closures cast from Object* themselves, so they need no
        // wrapping.
        if (!info_.FindMethod(m.name)) info_.methods.push_back(m);
    }
    // 0 counts as not set, so T takes the base's order. A nonzero order, or ExecutionOrder()
    // called after Base(), wins.
    if (info_.executionOrder == 0) info_.executionOrder = b.executionOrder;
    return *this;
}

template <class E>
requires std::is_enum_v<E>
void TypeRegistry::RegisterEnum(std::vector<std::pair<std::string, E>> names) {
    EnumInfo& info = EmplaceEnum(typeid(E));
    std::vector<std::pair<std::string, int64_t>> values;
    values.reserve(names.size());
    for (auto& [name, value] : names)
        values.emplace_back(std::move(name), static_cast<int64_t>(value));
    // Registering the same names again (each test's set-up does) keeps the names handed out.
    if (info.values != values) info.values = std::move(values);
    info.read = [](const ordered_json& v, FieldReadContext& ctx, int64_t& out) {
        E value{};
        // out is written only on success, so a failed read leaves the caller's value alone.
        if (!FieldCodec<E>::Read(value, v, ctx)) return false;
        out = static_cast<int64_t>(value);
        return true;
    };
    info.write = [](int64_t value, ordered_json& out) {
        FieldCodec<E>::Write(static_cast<E>(value), out);
    };
}
