#include "engine/core/FieldCodec.h"

#include <cstdio>

namespace field_detail {

std::string TypeNameOf(const ordered_json& v) {
    return v.type_name();
}

void Mismatch(FieldReadContext& ctx, const char* expected, const ordered_json& v) {
    ctx.Error(std::string("expected ") + expected + ", found " + v.type_name());
}

int ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return 0;
    if (text[0] != '#') return 0;
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + k];
            int d = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (d < 0) return 0;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        value[i] = byte;
    }
    out = {value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f};
    return 1;
}

namespace {
bool ReadNumberKey(const ordered_json& v, const char* key, float& out) {
    auto it = v.find(key);
    if (it == v.end()) return true;  // missing keys keep their value
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}
bool ReadComponents(const ordered_json& v, FieldReadContext& ctx, float* dst,
                    const char* const* keys, size_t n, const char* what) {
    if (v.is_array()) {
        if (v.size() < 2 || v.size() > n) return Mismatch(ctx, what, v), false;
        for (auto& e : v)
            if (!e.is_number()) return Mismatch(ctx, what, v), false;
        for (size_t i = 0; i < v.size(); ++i) dst[i] = v[i].get<float>();
        return true;
    }
    if (!v.is_object()) return Mismatch(ctx, what, v), false;
    float tmp[4];
    for (size_t i = 0; i < n; ++i) {
        tmp[i] = dst[i];
        if (!ReadNumberKey(v, keys[i], tmp[i])) return Mismatch(ctx, what, v), false;
    }
    for (size_t i = 0; i < n; ++i) dst[i] = tmp[i];
    return true;
}
}  // namespace
}  // namespace field_detail

using namespace field_detail;

bool FieldCodec<Vector2>::Read(Vector2& f, const ordered_json& v, FieldReadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    float d[2] = {f.x, f.y};
    if (!ReadComponents(v, ctx, d, keys, 2, "a 2D vector")) return false;
    f = {d[0], d[1]};
    return true;
}
void FieldCodec<Vector2>::Write(const Vector2& f, ordered_json& out) {
    out = ordered_json::object();
    out["x"] = ShortestFloat(f.x);
    out["y"] = ShortestFloat(f.y);
}

bool FieldCodec<Vector3>::Read(Vector3& f, const ordered_json& v, FieldReadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    float d[3] = {f.x, f.y, f.z};
    if (!ReadComponents(v, ctx, d, keys, 3, "a 3D vector")) return false;
    f = {d[0], d[1], d[2]};
    return true;
}
void FieldCodec<Vector3>::Write(const Vector3& f, ordered_json& out) {
    out = ordered_json::object();
    out["x"] = ShortestFloat(f.x);
    out["y"] = ShortestFloat(f.y);
    out["z"] = ShortestFloat(f.z);
}

bool FieldCodec<Color>::Read(Color& f, const ordered_json& v, FieldReadContext& ctx) {
    if (v.is_string()) {
        Color c;
        if (!ParseHexColor(v.get<std::string>(), c)) {
            ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                      v.get<std::string>() + "\"");
            return false;
        }
        f = c;
        return true;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    float d[4] = {f.r, f.g, f.b, f.a};
    if (v.is_array() && v.size() == 3) d[3] = 1;
    if (!ReadComponents(v, ctx, d, keys, 4, "a colour")) return false;
    f = {d[0], d[1], d[2], d[3]};
    return true;
}
void FieldCodec<Color>::Write(const Color& f, ordered_json& out) {
    out = ordered_json::object();
    out["r"] = ShortestFloat(f.r);
    out["g"] = ShortestFloat(f.g);
    out["b"] = ShortestFloat(f.b);
    out["a"] = ShortestFloat(f.a);
}

void ReadFields(const TypeInfo& info, void* obj, const ordered_json& v, FieldReadContext& ctx) {
    if (!v.is_object()) return;
    std::string base = ctx.path;
    for (const FieldInfo& f : info.fields) {
        auto it = v.find(f.name);
        if (it == v.end()) continue;
        ctx.path = base + "/" + f.name;
        f.read(obj, *it, ctx);
    }
    ctx.path = base;
}

void WriteFields(const TypeInfo& info, const void* obj, ordered_json& out) {
    out = ordered_json::object();
    for (const FieldInfo& f : info.fields) {
        ordered_json value;
        f.write(obj, value);
        out[f.name] = std::move(value);
    }
}
