/*
 * Collects component type names by a recursive walk over template JSON. TypesPlacedBy loads the
 * root and hands it to Walk, which follows the nested template first, then reads the object's own
 * components, then its children, adding to one shared set. A file that is missing or cannot be
 * parsed ends that branch and raises no error.
 */
#include "tests/tools/autoplay/TemplateTypes.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/BuildPaths.h"

namespace {

using Json = nlohmann::ordered_json;

Json Load(const std::filesystem::path& resources, const std::string& path) {
    std::ifstream in(resources / (path + ".json"));
    if (!in) return nullptr;
    return Json::parse(in, nullptr, false);
}

// The nesting set is passed by value, so siblings do not block each other; the found set is shared
// by the whole walk.
void Walk(const std::filesystem::path& resources, const Json& object, std::set<std::string> nesting,
          std::set<std::string>& found) {
    if (!object.is_object()) return;
    if (auto t = object.find("template"); t != object.end() && t->is_string()) {
        const std::string inner = *t;
        // A template that nests itself, directly or not, is walked once.
        if (nesting.insert(inner).second) Walk(resources, Load(resources, inner), nesting, found);
    }
    if (auto c = object.find("components"); c != object.end() && c->is_array()) {
        for (const Json& component : *c)
            if (component.is_object() && component.contains("type") &&
                component["type"].is_string())
                found.insert(component["type"].get<std::string>());
    }
    if (auto c = object.find("children"); c != object.end() && c->is_array()) {
        for (const Json& child : *c) Walk(resources, child, nesting, found);
    }
}

}  // namespace

std::set<std::string> TypesPlacedBy(const std::string& templatePath, const std::string& assetsDir) {
    const std::filesystem::path resources =
        std::filesystem::path(assetsDir.empty() ? DefaultAssetsDir() : assetsDir) / "Resources";
    std::set<std::string> found;
    Walk(resources, Load(resources, templatePath), {templatePath}, found);
    return found;
}
