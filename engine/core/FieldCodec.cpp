/*
 * Converts field values to and from JSON and reports bad input through the read context, whose
 * path tells where in the document the value sits. ReadFields and WriteFields walk a type's field
 * table and call each field's stored read and write functions; the codecs check the JSON kind and
 * then the range. Integers and enums of every width share one non-template reader that passes bits
 * back to the templates in the header. A failed read of a single value reports itself and leaves
 * the field as it was, so defaults survive bad content.
 */
#include "engine/core/FieldCodec.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace field_detail {

std::string TypeNameOf(const ordered_json& v) {
    return v.type_name();
}

// Reports only the kind of JSON found, not its content. It returns nothing, so callers write
// "return Mismatch(...), false" to report and fail in one statement.
void Mismatch(FieldReadContext& ctx, const char* expected, const ordered_json& v) {
    ctx.Error(std::string("expected ") + expected + ", found " + v.type_name());
}

void WriteReal(float value, ordered_json& out) {
    if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
    } else {
        // Stored as the double whose text is as short as the float's: 0.1f widened directly would
        // print as 0.10000000149011612, while this gives 0.1. NaN also ends up here and becomes 0.
        out = ShortestFloat(value);
    }
}

void WriteReal(double value, ordered_json& out) {
    if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
    } else {
        out = std::isfinite(value) ? value : 0.0;
    }
}

// Leaves out untouched on failure and reports nothing, so the caller words the error. The two
// strings are matched exactly, as WriteReal writes them.
bool ReadReal(const ordered_json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "Infinity") return out = std::numeric_limits<double>::infinity(), true;
        if (s == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;
    }
    return false;
}

// The number's sign and size decide which branch checks it. A negative value is sign-extended to
// 64 bits, so -1 becomes all ones and the caller's cast to a narrower signed type gives -1 again.
// On failure bits keeps its value.
bool ReadInteger(const ordered_json& v, FieldReadContext& ctx, int64_t lo, uint64_t hi,
                 const std::type_info& type, uint64_t& bits) {
    auto outOfRange = [&] {
        ctx.Error("the number " + v.dump() + " is out of range for " + DemangledName(type));
        return false;
    };
    // This test has to come first, because is_number_integer is true for unsigned numbers too and
    // reading a value above the int64 maximum as signed would turn it negative.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > hi) return outOfRange();
        bits = u;
        return true;
    }
    if (v.is_number_integer()) {
        int64_t i = v.get<int64_t>();
        // A signed JSON number can still be positive, for instance one stored by WriteInteger, so
        // both ends are checked. The cast to unsigned happens only once i is known not to be
        // negative; otherwise -1 would compare as a huge number.
        if (i < lo || (i >= 0 && static_cast<uint64_t>(i) > hi)) return outOfRange();
        bits = static_cast<uint64_t>(i);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Takes 3.0 as 3, while 3.5 falls through to the mismatch at the end. For uint8_t, hi is
        // 255 and the test is d < 256, so 255.0 passes and 256.0 is out of range.
        if (std::floor(d) == d) {
            // Compare in double: the limits of 64-bit types round up, so the upper bound is open.
            if (!(d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0))
                return outOfRange();
            // Negative values go through int64_t first, since converting a negative double
            // straight to an unsigned type is undefined behaviour.
            bits =
                d < 0 ? static_cast<uint64_t>(static_cast<int64_t>(d)) : static_cast<uint64_t>(d);
            return true;
        }
    }
    return Mismatch(ctx, "an integer", v), false;
}

void WriteInteger(int64_t value, ordered_json& out) {
    out = value;
}

void WriteUnsigned(uint64_t value, ordered_json& out) {
    out = value;
}

// A number need not match a registered enumerator; it only has to fit the underlying type. A whole
// float such as 2.0, which ReadInteger would take, is a mismatch here.
bool ReadEnum(const ordered_json& v, FieldReadContext& ctx, const std::type_info& enumType,
              const std::type_info& underlying, int64_t lo, uint64_t hi, uint64_t& bits) {
    // Numbers go through the underlying type, so that only representable values get in.
    if (v.is_number_integer()) return ReadInteger(v, ctx, lo, hi, underlying, bits);
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        int64_t value = 0;
        const EnumInfo* info = TypeRegistry::Instance().FindEnum(enumType);
        // An enum type that was never registered has no info, so every name for it ends in the
        // same error as a misspelt one.
        if (info && info->ValueOf(name, value)) {
            bits = static_cast<uint64_t>(value);
            return true;
        }
        ctx.Error("unknown value \"" + name + "\" for enum " + DemangledName(enumType));
        return false;
    }
    return Mismatch(ctx, "an enum number or name", v), false;
}

bool ArraySize(const ordered_json& v, FieldReadContext& ctx, size_t& size) {
    if (!v.is_array()) return Mismatch(ctx, "an array", v), false;
    size = v.size();
    return true;
}

// The index is not checked: it must be below the size that ArraySize reported, as it is in the
// vector codec's loop.
const ordered_json& ArrayItem(const ordered_json& v, size_t index) {
    return v[index];
}

// Makes an empty list come out as [] instead of null.
void MakeArray(ordered_json& out) {
    out = ordered_json::array();
}

// The reference is valid only until the next append, which may move the elements, so fill each
// item before asking for another.
ordered_json& AppendItem(ordered_json& array) {
    array.push_back(nullptr);
    return array.back();
}

bool ExpectObject(const ordered_json& v, FieldReadContext& ctx) {
    if (!v.is_object()) return Mismatch(ctx, "an object", v), false;
    return true;
}

bool IsNull(const ordered_json& v) {
    return v.is_null();
}

void WriteString(const std::string& value, ordered_json& out) {
    out = value;
}

// Writes out only after every digit has been checked. "#FF8000" has 7 characters, so 3 bytes are
// read: 255, 128 and 0, giving about 1, 0.502 and 0. Alpha keeps its preset 255 and becomes 1.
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
// False means the key is there but holds something other than a number; a missing key counts as
// success.
bool ReadNumberKey(const ordered_json& v, const char* key, float& out) {
    auto it = v.find(key);
    if (it == v.end()) return true;  // missing keys keep their value
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}
// Takes either an array of 2 to n numbers, filling dst from the front and leaving the rest, or an
// object with any subset of the keys. dst must hold the current values on entry, and n may be at
// most 4, the size of tmp. Nothing is written to dst unless the whole value is good.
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

bool FieldCodec<bool>::Read(bool& f, const ordered_json& v, FieldReadContext& ctx) {
    if (!v.is_boolean()) return Mismatch(ctx, "a boolean", v), false;
    f = v.get<bool>();
    return true;
}
void FieldCodec<bool>::Write(const bool& f, ordered_json& out) {
    out = f;
}

bool FieldCodec<float>::Read(float& f, const ordered_json& v, FieldReadContext& ctx) {
    double d = 0;
    if (!ReadReal(v, d)) return Mismatch(ctx, "a number", v), false;
    // Infinity is let through, as it has its own encoding. A finite number such as 1e39 is
    // refused, because the cast to float could not represent it.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        ctx.Error("the number " + v.dump() + " is out of range for float");
        return false;
    }
    f = static_cast<float>(d);
    return true;
}

bool FieldCodec<double>::Read(double& f, const ordered_json& v, FieldReadContext& ctx) {
    if (!ReadReal(v, f)) return Mismatch(ctx, "a number", v), false;
    return true;
}

bool FieldCodec<std::string>::Read(std::string& f, const ordered_json& v, FieldReadContext& ctx) {
    if (!v.is_string()) return Mismatch(ctx, "a string", v), false;
    f = v.get<std::string>();
    return true;
}

bool FieldCodec<Vector2>::Read(Vector2& f, const ordered_json& v, FieldReadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    // Starts from the current values, so {"y": 5} changes y and keeps x.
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
    // Three numbers mean an opaque colour, whatever alpha the field had. The object form without
    // "a" keeps the old alpha instead.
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

// Fields absent from v keep their values, and one that fails does not stop those after it. A value
// that is not an object is skipped silently; the record codec reports that case before calling.
void ReadFields(const TypeInfo& info, void* obj, const ordered_json& v, FieldReadContext& ctx) {
    if (!v.is_object()) return;
    std::string base = ctx.path;
    for (const FieldInfo& f : info.fields) {
        auto it = v.find(f.name);
        if (it == v.end()) continue;
        // Built from base each time, so names do not pile up: under "/items/3" the field speed
        // gets "/items/3/speed". The caller's path is put back after the loop.
        ctx.path = base + "/" + f.name;
        f.read(obj, *it, ctx);
    }
    ctx.path = base;
}

// Replaces whatever out held. Keys appear in the order the fields were declared, since
// ordered_json keeps insertion order.
void WriteFields(const TypeInfo& info, const void* obj, ordered_json& out) {
    out = ordered_json::object();
    for (const FieldInfo& f : info.fields) {
        ordered_json value;
        f.write(obj, value);
        out[f.name] = std::move(value);
    }
}
