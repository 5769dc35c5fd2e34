#pragma once
// Encodings of the plain field kinds. Content and the JSON utility share them; the data module
// adds references, assets and content events. Only declarations and JSON-free glue live here:
// the work is done in FieldCodec.cpp, so files that declare fields do not compile the JSON
// library.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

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
void WriteReal(float value, ordered_json& out);
void WriteReal(double value, ordered_json& out);
// Reads a number, or the strings "Infinity" and "-Infinity".
bool ReadReal(const ordered_json& v, double& out);

// An integer in [lo, hi] (a whole float too), as two's-complement bits; type names the target
// when the number does not fit.
bool ReadInteger(const ordered_json& v, FieldReadContext& ctx, int64_t lo, uint64_t hi,
                 const std::type_info& type, uint64_t& bits);
void WriteInteger(int64_t value, ordered_json& out);
void WriteUnsigned(uint64_t value, ordered_json& out);
// An enum's number (checked against its underlying type) or registered name.
bool ReadEnum(const ordered_json& v, FieldReadContext& ctx, const std::type_info& enumType,
              const std::type_info& underlying, int64_t lo, uint64_t hi, uint64_t& bits);

// Arrays and objects, for the codecs of lists and records.
bool ArraySize(const ordered_json& v, FieldReadContext& ctx, size_t& size);  // false: reported
const ordered_json& ArrayItem(const ordered_json& v, size_t index);
void MakeArray(ordered_json& out);
ordered_json& AppendItem(ordered_json& array);                    // a new null element
bool ExpectObject(const ordered_json& v, FieldReadContext& ctx);  // false: reported
bool IsNull(const ordered_json& v);
void WriteString(const std::string& value, ordered_json& out);

template <class I>
constexpr int64_t LowestOf() {
    if constexpr (std::is_signed_v<I>) {
        return static_cast<int64_t>(std::numeric_limits<I>::min());
    } else {
        return 0;
    }
}
template <class I>
constexpr uint64_t HighestOf() {
    return static_cast<uint64_t>(std::numeric_limits<I>::max());
}
}  // namespace field_detail

template <>
struct FieldCodec<bool> {
    static bool Read(bool& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const bool& f, ordered_json& out);
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool Read(I& f, const ordered_json& v, FieldReadContext& ctx) {
        uint64_t bits = 0;
        if (!field_detail::ReadInteger(v, ctx, field_detail::LowestOf<I>(),
                                       field_detail::HighestOf<I>(), typeid(I), bits))
            return false;
        f = static_cast<I>(bits);
        return true;
    }
    static void Write(const I& f, ordered_json& out) {
        if constexpr (std::is_signed_v<I>) {
            field_detail::WriteInteger(f, out);
        } else {
            field_detail::WriteUnsigned(f, out);
        }
    }
};

template <>
struct FieldCodec<float> {
    static bool Read(float& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const float& f, ordered_json& out) { field_detail::WriteReal(f, out); }
};

template <>
struct FieldCodec<double> {
    static bool Read(double& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const double& f, ordered_json& out) { field_detail::WriteReal(f, out); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const std::string& f, ordered_json& out) {
        field_detail::WriteString(f, out);
    }
};

// Enums: numbers, or in content also the names given to TypeRegistry::RegisterEnum.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Underlying = std::underlying_type_t<E>;
    static bool Read(E& f, const ordered_json& v, FieldReadContext& ctx) {
        uint64_t bits = 0;
        if (!field_detail::ReadEnum(v, ctx, typeid(E), typeid(Underlying),
                                    field_detail::LowestOf<Underlying>(),
                                    field_detail::HighestOf<Underlying>(), bits))
            return false;
        f = static_cast<E>(static_cast<Underlying>(bits));
        return true;
    }
    static void Write(const E& f, ordered_json& out) {
        field_detail::WriteInteger(static_cast<int64_t>(static_cast<Underlying>(f)), out);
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
        size_t size = 0;
        if (!field_detail::ArraySize(v, ctx, size)) return false;
        std::vector<F> items;
        items.reserve(size);
        std::string base = ctx.path;
        for (size_t i = 0; i < size; ++i) {
            ctx.path = base + "/" + std::to_string(i);
            F item{};
            FieldCodec<F>::Read(item, field_detail::ArrayItem(v, i), ctx);
            items.push_back(std::move(item));
        }
        ctx.path = base;
        f = std::move(items);
        return true;
    }
    static void Write(const std::vector<F>& f, ordered_json& out) {
        field_detail::MakeArray(out);
        for (const F& item : f) FieldCodec<F>::Write(item, field_detail::AppendItem(out));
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
        if (!field_detail::ExpectObject(v, ctx)) return false;
        ReadFields(TypeRegistry::Instance().Get<R>(), &f, v, ctx);
        return true;
    }
    static void Write(const R& f, ordered_json& out) {
        WriteFields(TypeRegistry::Instance().Get<R>(), &f, out);
    }
};
