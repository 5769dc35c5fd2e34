/*
 * Holds the ordered list of layer names and turns a name into its position, which is the drawing
 * order. Both ways of filling the list end in SetLayers, which guarantees that "Default" is
 * present; the fallback for unknown names relies on that. A second set remembers which unknown
 * names were already reported.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace {
// The list belongs to one run of the engine: a new engine starts with "Default" alone, and
// reports its unknown names afresh.
std::vector<std::string>& Layers() {
    static PerRun<std::vector<std::string>> layers{{"Default"}};
    return layers.get();
}
// The transparent comparison lets a string_view be looked up without building a string.
std::set<std::string, std::less<>>& Reported() {
    static PerRun<std::set<std::string, std::less<>>> reported;
    return reported.get();
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // For example, {"A", "B"} becomes {"Default", "A", "B"}; a list that already names "Default"
    // keeps its own order.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
    Reported().clear();
}

bool SortingLayer::LoadLayers(const std::string& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        problem = "is not a JSON object";
        return false;
    }
    auto list = json.find("layers");
    if (list == json.end() || !list->is_array()) {
        problem = "has no \"layers\" array";
        return false;
    }
    // Names are collected apart, so a bad entry halfway leaves the current layers untouched.
    std::vector<std::string> names;
    for (const auto& name : *list) {
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            problem = "names a layer that is not a non-empty text";
            return false;
        }
        names.push_back(name.get<std::string>());
    }
    SetLayers(std::move(names));
    return true;
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    // If a name is listed twice, the first position counts.
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    if (Reported().find(name) == Reported().end()) {
        Reported().emplace(name);
        Log::Warning("Unknown sorting layer \"" + std::string(name) +
                     "\"; drawing it on \"Default\"");
    }
    auto def = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(def - layers.begin());
}
