#pragma once
// Field encodings that need the data module: references to objects and components of the same
// file (Ref<T>), asset references (std::shared_ptr<T>) and content events. Include this (or
// engine/data/Data.h) before declaring a Reflect that uses them.
//
// In content a reference is {"ref": "Panel/Button", "component": "UI_Button"} and an asset is
// its resource path. The JSON utility writes a reference as {"instanceID": n} (0 for none),
// which reads back to the same live object, and an asset as its path ("" for none).
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/ContentEvent.h"
#include "engine/data/DataReadContext.h"
#include "engine/data/Resources.h"

namespace data_detail {

// False (reported through ctx) when v is not a reference or names nothing; a null reference
// leaves out empty.
bool ReadRefTarget(const ordered_json& v, FieldReadContext& ctx, RefTarget& out);
// The same for a path given on its own, as a content event's "target" is.
bool ReadPathTarget(const std::string& path, const ordered_json* component, FieldReadContext& ctx,
                    RefTarget& out);
void WriteRef(const Object* target, ordered_json& out);
std::string DescribeTarget(const RefTarget& target);

// While a clone copies fields through JSON, written references and path-less assets are noted
// here so that the clone's reader can find them again.
struct CloneCapture {
    std::unordered_map<int, Object*> objects;
    std::vector<std::shared_ptr<void>> assets;
};
class CaptureScope {
public:
    explicit CaptureScope(CloneCapture& capture);
    ~CaptureScope();
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

private:
    CloneCapture* previous_;
};
void WriteUnnamedAsset(std::shared_ptr<void> asset, ordered_json& out);
std::shared_ptr<void> ReadCapturedAsset(const ordered_json& v, FieldReadContext& ctx);

// What an asset field holds: nothing (null or ""), an asset captured by a clone, a path to
// load, or something else (reported through ctx).
enum class AssetValue { None, Captured, Path, Invalid };
AssetValue ReadAssetValue(const ordered_json& v, FieldReadContext& ctx, std::string& path,
                          std::shared_ptr<void>& captured);

// The object of type T that a reference names: the component itself, or on a plain object
// the object, its transform or its first component of type T.
template <class T>
T* PickTarget(const RefTarget& t) {
    if (t.object) {
        if constexpr (!std::is_base_of_v<T, GameObject>) {
            if (auto* go = dynamic_cast<GameObject*>(t.object)) return PickTarget<T>({go});
        }
        return dynamic_cast<T*>(t.object);
    }
    if (t.component) return dynamic_cast<T*>(t.component);
    if (!t.gameObject) return nullptr;
    if constexpr (std::is_base_of_v<T, GameObject>) {
        return t.gameObject;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return t.gameObject->transform();
    } else {
        return t.gameObject->GetComponent<T>();
    }
}

}  // namespace data_detail

// Lets content events pass a T* as a static argument; GameObject, Transform, Component,
// MonoBehaviour and Object pointers are known already.
template <class T>
void RegisterObjectArgumentType() {
    ContentEventBase::RegisterObjectArgument(typeid(T*), [](Object* picked) {
        return std::any(picked ? data_detail::PickTarget<T>({nullptr, nullptr, picked})
                               : static_cast<T*>(nullptr));
    });
}

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& f, const ordered_json& v, FieldReadContext& ctx) {
        if (field_detail::IsNull(v)) {
            f.Reset();
            return true;
        }
        RefTarget target;
        if (!data_detail::ReadRefTarget(v, ctx, target)) return false;
        if (target.IsNull()) {
            f.Reset();
            return true;
        }
        T* picked = data_detail::PickTarget<T>(target);
        if (!picked) {
            ctx.Error(data_detail::DescribeTarget(target) + " is not and has no " +
                      DemangledName(typeid(T)));
            return false;
        }
        f = Ref<T>(picked);
        return true;
    }
    static void Write(const Ref<T>& f, ordered_json& out) {
        data_detail::WriteRef(ref_detail::AsObject(f.get()), out);
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static bool Read(std::shared_ptr<T>& f, const ordered_json& v, FieldReadContext& ctx) {
        std::string path;
        std::shared_ptr<void> captured;
        switch (data_detail::ReadAssetValue(v, ctx, path, captured)) {
            case data_detail::AssetValue::None:
                f.reset();
                return true;
            case data_detail::AssetValue::Captured:
                f = std::static_pointer_cast<T>(captured);
                return true;
            case data_detail::AssetValue::Path:
                break;
            case data_detail::AssetValue::Invalid:
                return false;
        }
        std::shared_ptr<T> asset = Resources::LoadReferenced<T>(path, ctx);
        if (!asset) return false;
        f = std::move(asset);
        return true;
    }
    static void Write(const std::shared_ptr<T>& f, ordered_json& out) {
        if (!f) {
            field_detail::WriteString("", out);
            return;
        }
        std::string path = Resources::PathOf(f);
        if (!path.empty()) {
            field_detail::WriteString(path, out);
        } else {
            data_detail::WriteUnnamedAsset(f, out);
        }
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_base_of_v<ContentEventBase, E>>> {
    static bool Read(E& f, const ordered_json& v, FieldReadContext& ctx) {
        return f.ReadCalls(v, ctx);
    }
    static void Write(const E& f, ordered_json& out) { f.WriteCalls(out); }
};
