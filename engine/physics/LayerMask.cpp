/*
 * Translates between layer names and bit masks, and reads and writes masks as JSON. Each name
 * lookup goes through CurrentSettings, so the same name can give another bit once a different
 * world runs. Masks are written as numbers, so one read from names does not keep them.
 */
#include "engine/physics/LayerMask.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {
const Physics2DSettings& CurrentSettings() {
    // Static, because the function returns a reference that must outlive the call.
    static const Physics2DSettings defaults;
    PhysicsWorld2D* world = PhysicsWorld2D::Find();
    return world ? world->settings() : defaults;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    return CurrentSettings().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Physics2DSettings::kLayerCount) return {};
    return CurrentSettings().layers[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Layers 0 and 2 give 1 | 4 = 5; a repeated name sets the same bit again and changes
        // nothing.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

bool FieldCodec<LayerMask>::Read(LayerMask& f, const ordered_json& v, FieldReadContext& ctx) {
    // Reports an unknown name and returns -1. A lone name then fails the read, while a list skips
    // that entry and goes on.
    auto layerOf = [&](const ordered_json& name) {
        int layer = LayerMask::NameToLayer(name.get<std::string>());
        if (layer < 0) ctx.Error("unknown layer \"" + name.get<std::string>() + "\"");
        return layer;
    };
    if (v.is_number_integer()) {
        // The cast keeps the low 32 bits, so -1 and 4294967295 both mean every layer.
        f.value = static_cast<int>(v.get<int64_t>());
        return true;
    }
    if (v.is_string()) {
        int layer = layerOf(v);
        if (layer < 0) return false;
        f.value = 1 << layer;
        return true;
    }
    if (v.is_array()) {
        int mask = 0;
        for (const ordered_json& e : v) {
            if (!e.is_string())
                return field_detail::Mismatch(ctx, "a list of layer names", v), false;
            int layer = layerOf(e);
            if (layer >= 0) mask |= 1 << layer;
        }
        // Assigned after the loop, so a list with a non-string entry leaves f as it was.
        f.value = mask;
        return true;
    }
    field_detail::Mismatch(ctx, "a layer mask", v);
    return false;
}

void FieldCodec<LayerMask>::Write(const LayerMask& f, ordered_json& out) {
    out = f.value;
}
