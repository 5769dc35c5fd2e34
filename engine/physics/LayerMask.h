#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"

// A set of physics layers as bits. Layer names come from the running physics world's
// settings (the engine's defaults when there is none).
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}          // NOLINT: masks and ints mix freely
    constexpr operator int() const { return value; }  // NOLINT

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
};

// In content a mask is a number, a layer name, or a list of layer names.
template <>
struct FieldCodec<LayerMask> {
    static bool Read(LayerMask& f, const ordered_json& v, FieldReadContext& ctx);
    static void Write(const LayerMask& f, ordered_json& out);
};
