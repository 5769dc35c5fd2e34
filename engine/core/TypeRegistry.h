#pragma once
// [SECTION] Method arguments and infos
// [SECTION] Field infos and the read context
// [SECTION] TypeInfo and TypeRegistry
// [SECTION] TypeBuilder
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/MathTypes.h"

class Object;
class Component;
class GameObject;
using ordered_json = nlohmann::ordered_json;

// [SECTION] Method arguments and infos

// A method callable by name takes nothing or one argument; the argument travels as std::any
// holding exactly the declared (decayed) type.
struct MethodInfo {
    std::string name;
    std::type_index argType = typeid(void);  // typeid(void): no argument
    std::function<void(Object* self, const std::any& arg)> invoke;
    bool TakesArgument() const { return argType != typeid(void); }
};

// [SECTION] Field infos and the read context

// Where a value is read from, so that errors can name the file and the JSON path, and how
// references inside the file or to assets are resolved. The data module derives from it.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    std::string file;
    std::string path;  // JSON path of the value being read, e.g. "/children/0/components/1/speed"
    // Lenient readers (the JSON utility) keep defaults silently; content readers log.
    bool logErrors = true;
    virtual void Error(const std::string& message);
};

struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<void(void* obj, const ordered_json& value, FieldReadContext& ctx)> read;
    std::function<void(const void* obj, ordered_json& out)> write;
    // Address of the field inside obj, for code that edits a field by name.
    std::function<void*(void* obj)> address;
};

// Field encodings by C++ type; specialise for new kinds. Read returns false (value untouched)
// when the JSON does not fit.
template <class F, class Enable = void>
struct FieldCodec;

// [SECTION] TypeInfo and TypeRegistry

enum CallbackFlags : uint32_t {
    kHasUpdate = 1u << 0,
    kHasFixedUpdate = 1u << 1,
    kHasLateUpdate = 1u << 2,
    kHasOnGUI = 1u << 3,
    // Stay events go only to objects with a component that listens.
    kHasCollisionStay2D = 1u << 4,
    kHasTriggerStay2D = 1u << 5,
};

struct TypeInfo {
    std::string name;  // full dotted name, e.g. "Skins.SkinsManager"
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;  // base fields first, in declared order
    std::vector<MethodInfo> methods;
    int executionOrder = 0;
    uint32_t callbacks = 0;
    bool isComponent = false;
    // For components: adds a new instance to an object. For other engine objects (data
    // assets): creates a free instance. Unset for abstract types.
    std::function<Component*(GameObject&)> addComponent;
    std::function<std::unique_ptr<Object>()> createObject;
    // Plain records: a fresh default value, type-erased.
    std::function<std::shared_ptr<void>()> createRecord;
    std::function<void*(Object*)> fromObject;  // Object* -> T* (as void*), for field access

    const MethodInfo* FindMethod(std::string_view methodName) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    bool IsA(const TypeInfo* other) const;
};

// The names content may give an enum's values, and its field codec for code that holds only the
// type (the console, tests). The JSON utility writes enums as numbers.
struct EnumInfo {
    std::string name;  // C++ name, for messages
    std::type_index type = typeid(void);
    std::vector<std::pair<std::string, int64_t>> values;  // in registered order
    std::function<bool(const ordered_json& v, FieldReadContext& ctx, int64_t& out)> read;
    std::function<void(int64_t value, ordered_json& out)> write;

    // The first name registered for value; nullptr when it has none.
    const std::string* NameOf(int64_t value) const;
    bool ValueOf(std::string_view valueName, int64_t& out) const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T under its full name and runs T::Reflect if T declares one.
    template <class T>
    TypeInfo& Register(std::string fullName);
    // The info of T. A type nobody registered is registered on first use under its C++ name,
    // with a warning: content names types by their registered names, so it cannot find it.
    template <class T>
    TypeInfo& Get();

    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index type) const;
    // Looks up by full name, then by the last dotted segment when it is unique.
    const TypeInfo* FindByName(std::string_view name) const;

    // Names content may use for E's values: RegisterEnum<Axis>({{"Horizontal", Axis::Horizontal},
    // ...}). Defined with the field codecs (engine/data/Reflect.h), which registration files
    // include.
    template <class E>
    requires std::is_enum_v<E>
    void RegisterEnum(std::vector<std::pair<std::string, E>> names);
    const EnumInfo* FindEnum(std::type_index type) const;
    std::vector<const EnumInfo*> AllEnums() const;
    // The registered name of value ("Dynamic"); empty when the enum or the value has none. The
    // reference lasts until the enum is registered with other names.
    template <class E>
    requires std::is_enum_v<E>
    const std::string& EnumName(E value) const {
        return EnumName(typeid(E), static_cast<int64_t>(value));
    }
    const std::string& EnumName(std::type_index type, int64_t value) const;

    std::vector<const TypeInfo*> All() const;

private:
    TypeInfo& Emplace(std::type_index type, std::string name);
    void Rename(TypeInfo& info, std::string newName);
    template <class T>
    void Fill(TypeInfo& info);
    TypeInfo& EmplaceUnregistered(const std::type_info& type);
    EnumInfo& EmplaceEnum(const std::type_info& type);

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums_;
};

std::string DemangledName(const std::type_info& type);

// [SECTION] TypeBuilder

// Declares a type's fields and methods, in order, from its Reflect. Only the shape lives here so
// that registering a type needs no JSON; the member templates are defined in
// engine/core/TypeBuilder.h, which files that define Reflect get through engine/data/Reflect.h.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& Field(std::string name, F T::*member);

    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, R (C::*fn)());

    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, R (C::*fn)(A));

    // Inherits the fields and methods of a registered base, before T's own.
    template <class B>
    requires std::is_base_of_v<B, T> TypeBuilder& Base();

    // Lower runs earlier; the default is 0.
    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

namespace type_builder_detail {
// A name declared twice keeps its place and takes the later declaration.
void AddField(TypeInfo& info, FieldInfo f);
void AddMethod(TypeInfo& info, MethodInfo m);
void ReportArgumentMismatch(const std::string& label);
}  // namespace type_builder_detail

#include "engine/core/TypeRegistry.inl"
