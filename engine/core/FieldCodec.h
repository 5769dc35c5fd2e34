#pragma once
// Encodings of the plain field kinds. Content and the JSON utility share them; the data module
// adds references, assets and content events.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"

namespace field_detail {
// The shortest text that reads back to the same float, as a double that prints that way.
// JSON has no infinities; WriteReal writes those as the strings "Infinity" and "-Infinity".
inline double ShortestFloat(float f) {
    if (!std::isfinite(f)) return 0.0;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return d;
}
std::string TypeNameOf(const ordered_json& v);
void Mismatch(FieldReadContext& ctx, const char* expected, const ordered_json& v);
int ParseHexColor(const std::string& text, Color& out);  // 1 on success

// Writes a float or double; infinities become strings, NaN becomes 0.
template <class R>
void WriteReal(R value, ordered_json& out) {
    if (std::isinf(value)) {
        out = value > 0 ? "Infinity" : "-Infinity";
    } else if constexpr (std::is_same_v<R, float>) {
        out = ShortestFloat(value);
    } else {
        out = std::isfinite(value) ? value : 0.0;
    }
}

// Reads a number, or the strings "Infinity" and "-Infinity".
inline bool ReadReal(const ordered_json& v, double& out) {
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
}  // namespace field_detail

template <>
struct FieldCodec<bool> {
    static bool Read(bool& f, const ordered_json& v, FieldReadContext& ctx) {
        if (!v.is_boolean()) return field_detail::Mismatch(ctx, "a boolean", v), false;
        f = v.get<bool>();
        return true;
    }
    static void Write(const bool& f, ordered_json& out) { out = f; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool Read(I& f, const ordered_json& v, FieldReadContext& ctx) {
        using Limits = std::numeric_limits<I>;
        if (v.is_number_unsigned()) {
            uint64_t u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(Limits::max())) return OutOfRange(ctx, v);
            f = static_cast<I>(u);
            return true;
        }
        if (v.is_number_integer()) {
            int64_t i = v.get<int64_t>();
            if constexpr (std::is_unsigned_v<I>) {
                if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(Limits::max()))
                    return OutOfRange(ctx, v);
            } else {
                if (i < static_cast<int64_t>(Limits::min()) ||
                    i > static_cast<int64_t>(Limits::max()))
                    return OutOfRange(ctx, v);
            }
            f = static_cast<I>(i);
            return true;
        }
        if (v.is_number_float()) {
            double d = v.get<double>();
            if (std::floor(d) == d) {
                // Compare in double: the limits of 64-bit types round up, so the upper bound is
                // open.
                if (!(d >= static_cast<double>(Limits::min()) &&
                      d < static_cast<double>(Limits::max()) + 1.0))
                    return OutOfRange(ctx, v);
                f = static_cast<I>(d);
                return true;
            }
        }
        return field_detail::Mismatch(ctx, "an integer", v), false;
    }
    static void Write(const I& f, ordered_json& out) { out = f; }

private:
    static bool OutOfRange(FieldReadContext& ctx, const ordered_json& v) {
        ctx.Error("the number " + v.dump() + " is out of range for " + DemangledName(typeid(I)));
        return false;
    }
};

template <>
struct FieldCodec<float> {
    static bool Read(float& f, const ordered_json& v, FieldReadContext& ctx) {
        double d = 0;
        if (!field_detail::ReadReal(v, d)) return field_detail::Mismatch(ctx, "a number", v), false;
        if (std::isfinite(d) &&
            std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            ctx.Error("the number " + v.dump() + " is out of range for float");
            return false;
        }
        f = static_cast<float>(d);
        return true;
    }
    static void Write(const float& f, ordered_json& out) { field_detail::WriteReal(f, out); }
};

template <>
struct FieldCodec<double> {
    static bool Read(double& f, const ordered_json& v, FieldReadContext& ctx) {
        if (!field_detail::ReadReal(v, f)) return field_detail::Mismatch(ctx, "a number", v), false;
        return true;
    }
    static void Write(const double& f, ordered_json& out) { field_detail::WriteReal(f, out); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& f, const ordered_json& v, FieldReadContext& ctx) {
        if (!v.is_string()) return field_detail::Mismatch(ctx, "a string", v), false;
        f = v.get<std::string>();
        return true;
    }
    static void Write(const std::string& f, ordered_json& out) { out = f; }
};

// Enums: numbers, or in content also the names given to TypeRegistry::RegisterEnum.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(E& f, const ordered_json& v, FieldReadContext& ctx) {
        if (v.is_number_integer()) {
            // Through the underlying type, so that only representable values get in.
            std::underlying_type_t<E> raw{};
            if (!FieldCodec<std::underlying_type_t<E>>::Read(raw, v, ctx)) return false;
            f = static_cast<E>(raw);
            return true;
        }
        if (v.is_string()) {
            int64_t value = 0;
            const EnumInfo* info = TypeRegistry::Instance().FindEnum(typeid(E));
            if (info && info->ValueOf(v.get_ref<const std::string&>(), value)) {
                f = static_cast<E>(value);
                return true;
            }
            ctx.Error("unknown value \"" + v.get<std::string>() + "\" for enum " +
                      DemangledName(typeid(E)));
            return false;
        }
        return field_detail::Mismatch(ctx, "an enum number or name", v), false;
    }
    static void Write(const E& f, ordered_json& out) {
        out = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(f));
    }
};

template <>
struct FieldCodec<Vector2> {
    static bool Read(Vector2& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const Vector2& f, ordered_json& out);
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(Vector3& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const Vector3& f, ordered_json& out);
};
template <>
struct FieldCodec<Color> {
    static bool Read(Color& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const Color& f, ordered_json& out);
};

template <class F>
struct FieldCodec<std::vector<F>> {
    static bool Read(std::vector<F>& f, const ordered_json& v, FieldReadContext& ctx) {
        if (!v.is_array()) return field_detail::Mismatch(ctx, "an array", v), false;
        std::vector<F> items;
        items.reserve(v.size());
        std::string base = ctx.path;
        for (size_t i = 0; i < v.size(); ++i) {
            ctx.path = base + "/" + std::to_string(i);
            F item{};
            FieldCodec<F>::Read(item, v[i], ctx);
            items.push_back(std::move(item));
        }
        ctx.path = base;
        f = std::move(items);
        return true;
    }
    static void Write(const std::vector<F>& f, ordered_json& out) {
        out = ordered_json::array();
        for (const F& item : f) {
            ordered_json e;
            FieldCodec<F>::Write(item, e);
            out.push_back(std::move(e));
        }
    }
};

// Reads every declared field of obj that v names; unknown keys are ignored.
void ReadFields(const TypeInfo& info, void* obj, const ordered_json& v, FieldReadContext& ctx);
void WriteFields(const TypeInfo& info, const void* obj, ordered_json& out);

// Nested plain records (types with Reflect that are not engine objects).
template <class R>
struct FieldCodec<
    R, std::enable_if_t<std::is_class_v<R> && HasReflect<R> && !std::is_base_of_v<Object, R>>> {
    static bool Read(R& f, const ordered_json& v, FieldReadContext& ctx) {
        if (!v.is_object()) return field_detail::Mismatch(ctx, "an object", v), false;
        ReadFields(TypeRegistry::Instance().Get<R>(), &f, v, ctx);
        return true;
    }
    static void Write(const R& f, ordered_json& out) {
        WriteFields(TypeRegistry::Instance().Get<R>(), &f, out);
    }
};
