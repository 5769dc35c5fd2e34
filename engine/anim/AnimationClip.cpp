/*
 * Turns clip JSON into curves and events. Load makes sure the loaders are registered and asks
 * Resources, whose loader is Read; Read parses the file and passes it to FromJson, which goes
 * through curves, their keys and then events. One FieldReadContext travels along, and its path is
 * moved to the element being read so that errors name the right place. A curve or event that fails
 * is dropped while the rest go on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/JsonAsset.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {

// Leaves out untouched for an unknown name. Field has no entry, since a curve becomes one by
// naming a component.
bool PropertyOf(const std::string& name, ClipProperty& out) {
    static const std::pair<const char*, ClipProperty> kNames[] = {
        {"position", ClipProperty::Position}, {"rotation", ClipProperty::Rotation},
        {"scale", ClipProperty::Scale},       {"color", ClipProperty::Color},
        {"alpha", ClipProperty::Alpha},       {"active", ClipProperty::Active},
        {"sprite", ClipProperty::Sprite},
    };
    for (auto& [n, p] : kNames) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

// Numbers of a key value as a field of unknown type would take them: a number, an array of
// numbers, an {x, y, z} or {r, g, b, a} object, or a "#RRGGBB" colour. 0 when not numeric.
int NumericValue(const ordered_json& v, float* out) {
    if (v.is_number()) {
        out[0] = v.get<float>();
        return 1;
    }
    if (v.is_array() && v.size() >= 1 && v.size() <= 4) {
        // Every element is checked before the first is written, so a mixed array counts as not
        // numeric; so does an empty one or one with more than four elements.
        for (auto& e : v)
            if (!e.is_number()) return 0;
        for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
        return static_cast<int>(v.size());
    }
    if (v.is_object()) {
        static const char* const kVector[] = {"x", "y", "z"};
        static const char* const kColor[] = {"r", "g", "b", "a"};
        // The key "r" marks a colour, which gives four numbers; otherwise "z" decides between
        // three and two. Missing parts take the defaults: {"r": 1} gives 1, 0, 0, 1 and {"x": 5}
        // gives 5, 0.
        const char* const* names = v.contains("r") ? kColor : kVector;
        int n = v.contains("r") ? 4 : (v.contains("z") ? 3 : 2);
        float defaults[4] = {0, 0, 0, 1};
        for (int i = 0; i < n; ++i) {
            auto it = v.find(names[i]);
            if (it == v.end()) {
                out[i] = defaults[i];
            } else if (it->is_number()) {
                out[i] = it->get<float>();
            } else {
                return 0;
            }
        }
        return n;
    }
    if (v.is_string()) {
        Color c;
        if (field_detail::ParseHexColor(v.get<std::string>(), c)) {
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            return 4;
        }
    }
    return 0;
}

// Reads one key's value for a fixed property; false (logged) when it does not fit.
bool ReadKey(ClipCurve& curve, const ordered_json& v, FieldReadContext& ctx) {
    float d[4] = {0, 0, 0, 1};
    switch (curve.property) {
        case ClipProperty::Position:
        case ClipProperty::Scale: {
            Vector3 p = curve.property == ClipProperty::Scale ? Vector3{1, 1, 1} : Vector3{};
            if (!FieldCodec<Vector3>::Read(p, v, ctx)) return false;
            curve.values.insert(curve.values.end(), {p.x, p.y, p.z});
            return true;
        }
        case ClipProperty::Rotation:
        case ClipProperty::Alpha:
            // The comma reports the mismatch and then makes the return value false.
            if (!v.is_number()) return field_detail::Mismatch(ctx, "a number", v), false;
            curve.values.push_back(v.get<float>());
            return true;
        case ClipProperty::Color: {
            Color c;
            if (!FieldCodec<Color>::Read(c, v, ctx)) return false;
            curve.values.insert(curve.values.end(), {c.r, c.g, c.b, c.a});
            return true;
        }
        // Active and sprite keys add no numbers; their values stay in curve.keys, where ReadCurve
        // has already put them.
        case ClipProperty::Active:
            if (!v.is_boolean()) return field_detail::Mismatch(ctx, "a boolean", v), false;
            return true;
        case ClipProperty::Sprite:
            return true;
        case ClipProperty::Field: {
            int n = NumericValue(v, d);
            // ReadCurve appends the key before calling here, so a size of 1 means the first key.
            // If that gives 3 numbers and the second gives 1, dims drops to 0 and stays there,
            // because no later key can raise it.
            if (curve.keys.size() == 1) curve.dims = n;  // the first key decides
            if (n != curve.dims) curve.dims = 0;
            if (curve.dims > 0) curve.values.insert(curve.values.end(), d, d + n);
            return true;
        }
    }
    return true;
}

// Zero covers the properties that are not numeric and also Field, whose width is found from its
// first key.
int FixedDims(ClipProperty p) {
    switch (p) {
        case ClipProperty::Position:
        case ClipProperty::Scale:
            return 3;
        case ClipProperty::Rotation:
        case ClipProperty::Alpha:
            return 1;
        case ClipProperty::Color:
            return 4;
        default:
            return 0;
    }
}

// Expects a fresh curve, because keys are appended to it. On failure the curve may be partly
// filled, and the caller discards it.
bool ReadCurve(const ordered_json& j, ClipCurve& curve, FieldReadContext& ctx) {
    if (!j.is_object()) return ctx.Error("a curve must be an object"), false;
    if (auto it = j.find("path"); it != j.end() && it->is_string()) curve.path = *it;
    std::string property = j.value("property", std::string());
    // The presence of a string "component" changes the meaning of "property": from one of the
    // fixed names to the name of a field on that component. An empty component string still
    // counts.
    if (auto it = j.find("component"); it != j.end() && it->is_string()) {
        curve.property = ClipProperty::Field;
        curve.component = *it;
        curve.field = property;
    } else if (!PropertyOf(property, curve.property)) {
        ctx.Error("unknown property \"" + property + "\"");
        return false;
    }
    if (curve.property == ClipProperty::Field && curve.field.empty()) {
        ctx.Error("a component curve needs the field name in \"property\"");
        return false;
    }
    curve.dims = FixedDims(curve.property);
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty()) {
        ctx.Error("a curve needs keys");
        return false;
    }
    // The context is shared with the caller, so each way out of the loop puts this path back.
    std::string base = ctx.path;
    float lastTime = -1;
    for (size_t k = 0; k < keys->size(); ++k) {
        const ordered_json& key = (*keys)[k];
        ctx.path = base + "/keys/" + std::to_string(k);
        if (!key.is_object() || !key.contains("time") || !key["time"].is_number() ||
            !key.contains("value")) {
            ctx.Error("a key needs a \"time\" and a \"value\"");
            ctx.path = base;
            return false;
        }
        float time = key["time"].get<float>();
        // Equal times pass, so two keys at 0.5 can make a jump. Starting from -1 lets a first key
        // at 0 through.
        if (time < lastTime) {
            ctx.Error("keys must be in time order");
            ctx.path = base;
            return false;
        }
        lastTime = time;
        curve.times.push_back(time);
        curve.keys.push_back(key["value"]);
        ctx.path += "/value";
        if (!ReadKey(curve, key["value"], ctx)) {
            ctx.path = base;
            return false;
        }
    }
    ctx.path = base;
    // Keys of differing widths leave numbers behind from before the mismatch. They go, and the
    // curve holds its raw keys instead of interpolating.
    if (curve.dims == 0) curve.values.clear();
    return true;
}

// Only the function name is required. Any other entry that is absent or of the wrong type quietly
// keeps its default, so an event without a time fires at 0.
bool ReadEvent(const ordered_json& j, ClipEvent& e, FieldReadContext& ctx) {
    if (!j.is_object() || !j.contains("function") || !j["function"].is_string()) {
        ctx.Error("an event needs a \"function\"");
        return false;
    }
    e.function = j["function"];
    if (auto it = j.find("time"); it != j.end() && it->is_number()) e.time = *it;
    if (auto it = j.find("intParameter"); it != j.end() && it->is_number()) e.intParameter = *it;
    if (auto it = j.find("floatParameter"); it != j.end() && it->is_number())
        e.floatParameter = *it;
    if (auto it = j.find("stringParameter"); it != j.end() && it->is_string())
        e.stringParameter = *it;
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const ordered_json& json,
                                                       const std::string& file) {
    auto clip = std::make_shared<AnimationClip>();
    clip->file_ = file;
    FieldReadContext ctx;
    ctx.file = file;
    if (!json.is_object()) {
        ctx.Error("an animation clip must be a JSON object");
        // Even here the caller gets a clip rather than null: an empty one with length 0.
        return clip;
    }
    float end = 0;
    if (auto it = json.find("curves"); it != json.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            ctx.path = "/curves/" + std::to_string(i);
            ClipCurve curve;
            if (!ReadCurve((*it)[i], curve, ctx)) continue;
            // back() is valid because ReadCurve refuses a curve without keys, and it is the latest
            // time because keys must be in order.
            end = std::max(end, curve.times.back());
            clip->curves_.push_back(std::move(curve));
        }
    }
    if (auto it = json.find("events"); it != json.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            ctx.path = "/events/" + std::to_string(i);
            ClipEvent e;
            if (!ReadEvent((*it)[i], e, ctx)) continue;
            end = std::max(end, e.time);
            clip->events_.push_back(std::move(e));
        }
        // Unlike keys, events may be written in any order. The stable sort keeps events of equal
        // time in their written order.
        std::stable_sort(clip->events_.begin(), clip->events_.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    // With a last key at 1 and an event at 1.5 the length is 1.5. A "length" of 1 in the file
    // replaces that, even though it is shorter; a negative or non-numeric one is reported and the
    // 1.5 stays.
    clip->length_ = end;
    if (auto it = json.find("length"); it != json.end()) {
        if (it->is_number() && it->get<float>() >= 0) {
            clip->length_ = *it;
        } else {
            ctx.path = "/length";
            ctx.Error("the length must be a number of seconds");
        }
    }
    if (auto it = json.find("loop"); it != json.end() && it->is_boolean()) clip->loop_ = *it;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const std::string& path) {
    ordered_json json;
    std::string label;
    if (!json_asset::Read(path, json, label)) return nullptr;
    auto clip = FromJson(json, label);
    // The name comes from the path asked for, while errors use the label that json_asset::Read
    // supplies.
    clip->SetName(json_asset::Stem(path));
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    // Lets a clip load even if RegisterAnimTypes has not run yet; repeated calls return at once.
    RegisterAnimLoaders();
    auto clip = Resources::Load<AnimationClip>(path);
    if (!clip) Log::Error("Animation clip '" + path + "' not found (Resources/" + path + ".json).");
    return clip;
}

AnimationClip::AnimationClip() = default;
AnimationClip::~AnimationClip() = default;
