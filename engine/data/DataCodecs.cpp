/*
 * Resolves JSON references to live objects, writes them back, and sorts asset values into none,
 * captured, path or invalid. A reference by instance id can be read under any context, while one
 * by path needs a DataReadContext that finds objects in its file. While a CaptureScope is open,
 * the writers also record referenced objects and path-less assets in that thread's CloneCapture,
 * which is how a clone's reader can find them again.
 */
#include "engine/data/DataCodecs.h"

#include <nlohmann/json.hpp>

namespace data_detail {
namespace {
// Null outside a CaptureScope. Being per thread, a clone on one thread does not collect what
// another thread writes.
thread_local CloneCapture* capture = nullptr;

// Reads through a plain context (the JSON utility) resolve what a data context would, except
// paths, which only mean something inside a file being built.
class LenientLookup : public DataReadContext {};

// The caller owns fallback, so the returned reference stays valid as long as the caller's local
// does.
DataReadContext& AsDataContext(FieldReadContext& ctx, LenientLookup& fallback) {
    if (auto* d = dynamic_cast<DataReadContext*>(&ctx)) return *d;
    return fallback;
}

bool ResolvePath(const std::string& path, const ordered_json* component, FieldReadContext& ctx,
                 RefTarget& out) {
    auto* data = dynamic_cast<DataReadContext*>(&ctx);
    // A plain context leaves go null as well, so past the check below data is known to be
    // non-null.
    GameObject* go = data ? data->FindInFile(path) : nullptr;
    if (!go) {
        ctx.Error("no object at \"" + path + "\" in this file");
        return false;
    }
    // Set before the component is checked, so after a false return out may be half filled and must
    // not be used.
    out.gameObject = go;
    if (!component || component->is_null()) return true;
    if (!component->is_string()) {
        ctx.Error(std::string("expected a component type name, found ") + component->type_name());
        return false;
    }
    const std::string& typeName = component->get_ref<const std::string&>();
    const TypeInfo* type = data->FindType(typeName);
    if (!type) {
        ctx.Error("unknown component type \"" + typeName + "\"");
        return false;
    }
    Component* c = go->GetComponent(*type);
    if (!c) {
        ctx.Error("\"" + path + "\" has no component " + type->name);
        return false;
    }
    out.component = c;
    return true;
}
}  // namespace

bool ReadRefTarget(const ordered_json& v, FieldReadContext& ctx, RefTarget& out) {
    if (v.is_null()) return true;
    if (!v.is_object()) {
        ctx.Error(std::string("expected a reference {\"ref\": path}, found ") + v.type_name());
        return false;
    }
    // An instance id takes precedence when "ref" is present too.
    if (auto id = v.find("instanceID"); id != v.end()) {
        if (!id->is_number_integer()) {
            ctx.Error("expected an instance id number");
            return false;
        }
        int instanceId = static_cast<int>(id->get<int64_t>());
        // WriteRef writes 0 for a null target, so 0 reads back as an empty reference and not as an
        // error.
        if (instanceId == 0) return true;
        LenientLookup fallback;
        // The lookup is virtual, so a cloning context can answer with the copy instead of the
        // original.
        out.object = AsDataContext(ctx, fallback).FindByInstanceId(instanceId);
        if (!out.object) {
            ctx.Error("no live object with instance id " + std::to_string(instanceId));
            return false;
        }
        return true;
    }
    auto ref = v.find("ref");
    if (ref == v.end() || !ref->is_string()) {
        ctx.Error("expected a reference {\"ref\": path}");
        return false;
    }
    auto component = v.find("component");
    return ResolvePath(ref->get_ref<const std::string&>(),
                       component == v.end() ? nullptr : &*component, ctx, out);
}

bool ReadPathTarget(const std::string& path, const ordered_json* component, FieldReadContext& ctx,
                    RefTarget& out) {
    return ResolvePath(path, component, ctx, out);
}

void WriteRef(const Object* target, ordered_json& out) {
    out = ordered_json::object();
    int id = target ? target->GetInstanceID() : 0;
    out["instanceID"] = id;
    // Keyed by the id just written: an object with id 42 gives {"instanceID": 42} and objects[42].
    // Null targets are not recorded.
    if (capture && target) capture->objects[id] = const_cast<Object*>(target);
}

std::string DescribeTarget(const RefTarget& t) {
    if (t.component) {
        return "component " + (t.component->typeInfo() ? t.component->typeInfo()->name : "?") +
               " of \"" + t.component->name() + "\"";
    }
    if (t.gameObject) return "\"" + t.gameObject->name() + "\"";
    if (t.object) return "object " + std::to_string(t.object->GetInstanceID());
    return "nothing";
}

// Keeping the previous capture lets scopes nest. Only a pointer is stored, so c must outlive the
// scope.
CaptureScope::CaptureScope(CloneCapture& c) : previous_(capture) {
    capture = &c;
}
CaptureScope::~CaptureScope() {
    capture = previous_;
}

void WriteUnnamedAsset(std::shared_ptr<void> asset, ordered_json& out) {
    if (!capture) {
        out = "";
        return;
    }
    out = ordered_json::object();
    // The index is taken before the push, so the first asset gets 0 and the second 1.
    out["assetID"] = capture->assets.size();
    capture->assets.push_back(std::move(asset));
}

std::shared_ptr<void> ReadCapturedAsset(const ordered_json& v, FieldReadContext& ctx) {
    auto id = v.find("assetID");
    auto* data = dynamic_cast<DataReadContext*>(&ctx);
    std::shared_ptr<void> asset;
    // The index was written from a size_t, so negative or fractional numbers are refused. The
    // result has lost its type, and the shared_ptr codec casts it back unchecked, so it must be
    // read into a field of the type it was written from.
    if (id != v.end() && id->is_number_unsigned() && data)
        asset = data->CapturedAsset(id->get<size_t>());
    if (!asset) ctx.Error("expected an asset path");
    return asset;
}

AssetValue ReadAssetValue(const ordered_json& v, FieldReadContext& ctx, std::string& path,
                          std::shared_ptr<void>& captured) {
    if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty()))
        return AssetValue::None;
    // This is the form WriteUnnamedAsset writes during a capture. captured is set only here and
    // path only for a string.
    if (v.is_object()) {
        captured = ReadCapturedAsset(v, ctx);
        return captured ? AssetValue::Captured : AssetValue::Invalid;
    }
    if (!v.is_string()) {
        ctx.Error(std::string("expected an asset path, found ") + v.type_name());
        return AssetValue::Invalid;
    }
    path = v.get<std::string>();
    return AssetValue::Path;
}

}  // namespace data_detail
