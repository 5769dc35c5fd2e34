#pragma once
// [SECTION] Method arguments and infos
// [SECTION] Field infos and the read context
// [SECTION] TypeInfo and TypeRegistry
// [SECTION] TypeBuilder
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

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

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T under its full name and runs T::Reflect if T declares one.
    template <class T>
    TypeInfo& Register(std::string fullName);
    // The info of T, registered on first use under its C++ name if nobody registered it.
    template <class T>
    TypeInfo& Get();

    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index type) const;
    // Looks up by full name, then by the last dotted segment when it is unique.
    const TypeInfo* FindByName(std::string_view name) const;

    // Enum names for content; the JSON utility writes numbers.
    template <class E>
    void RegisterEnum(std::vector<std::pair<std::string, int>> names);
    const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type) const;

    std::vector<const TypeInfo*> All() const;

private:
    TypeInfo& Emplace(std::type_index type, std::string name);
    void Rename(TypeInfo& info, std::string newName);
    template <class T>
    void Fill(TypeInfo& info);

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> enums_;
};

std::string DemangledName(const std::type_info& type);

// [SECTION] TypeBuilder

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = typeid(F);
        f.read = [member](void* obj, const ordered_json& v, FieldReadContext& ctx) {
            FieldCodec<F>::Read(static_cast<T*>(obj)->*member, v, ctx);
        };
        f.write = [member](const void* obj, ordered_json& out) {
            FieldCodec<F>::Write(static_cast<const T*>(obj)->*member, out);
        };
        f.address = [member](void* obj) -> void* { return &(static_cast<T*>(obj)->*member); };
        AddField(std::move(f));
        return *this;
    }

    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, R (C::*fn)()) {
        MethodInfo m;
        m.name = std::move(name);
        m.invoke = [fn](Object* self, const std::any&) { (static_cast<T*>(self)->*fn)(); };
        AddMethod(std::move(m));
        return *this;
    }

    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, R (C::*fn)(A)) {
        using Arg = std::decay_t<A>;
        MethodInfo m;
        m.name = std::move(name);
        m.argType = typeid(Arg);
        std::string label = info_.name + "." + m.name;
        m.invoke = [fn, label](Object* self, const std::any& arg) {
            if (const Arg* value = std::any_cast<Arg>(&arg)) {
                (static_cast<T*>(self)->*fn)(*value);
            } else {
                ReportArgumentMismatch(label);
            }
        };
        AddMethod(std::move(m));
        return *this;
    }

    // Inherits the fields and methods of a registered base, before T's own.
    template <class B>
    requires std::is_base_of_v<B, T> TypeBuilder& Base() {
        TypeInfo& b = TypeRegistry::Instance().Get<B>();
        info_.base = &b;
        std::vector<FieldInfo> inherited;
        for (const FieldInfo& bf : b.fields) {
            FieldInfo f = bf;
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
        info_.fields.insert(info_.fields.begin(), inherited.begin(), inherited.end());
        for (const MethodInfo& m : b.methods) {
            if (!info_.FindMethod(m.name)) info_.methods.push_back(m);
        }
        if (info_.executionOrder == 0) info_.executionOrder = b.executionOrder;
        return *this;
    }

    // Lower runs earlier; the default is 0.
    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    static void ReportArgumentMismatch(const std::string& label);
    void AddField(FieldInfo f) {
        for (auto& existing : info_.fields) {
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        }
        info_.fields.push_back(std::move(f));
    }
    void AddMethod(MethodInfo m) {
        for (auto& existing : info_.methods) {
            if (existing.name == m.name) {
                existing = std::move(m);
                return;
            }
        }
        info_.methods.push_back(std::move(m));
    }
    TypeInfo& info_;
};

void ReportMethodArgumentMismatch(const std::string& label);
template <class T>
void TypeBuilder<T>::ReportArgumentMismatch(const std::string& label) {
    ReportMethodArgumentMismatch(label);
}

#include "engine/core/TypeRegistry.inl"
// The codecs need the builder above.
#include "engine/core/FieldCodec.h"
