/*
 * Reads physics settings from JSON and keeps the layer collision matrix. Load turns a file into a
 * string and passes it to Parse, which fills a local value that starts with the constructor's
 * defaults and moves it to the caller at the end. Layer names are read before the ignored pairs,
 * because the pairs are looked up in the name table just filled. A section that is absent or has
 * the wrong shape leaves its defaults standing.
 */
#include "engine/physics/Physics2DSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"

Physics2DSettings::Physics2DSettings() {
    layers[kDefaultLayer] = "Default";
    layers[kIgnoreRaycastLayer] = "Ignore Raycast";
    layers[kUILayer] = "UI";
    // Every bit is set, so all layers collide until a pair is switched off.
    collisionMasks.fill(0xFFFFFFFFu);
    tags = {"Untagged", "MainCamera", "Player", "GameController"};
}

// The lowest index wins when two layers share a name. The empty name is refused first because
// unnamed slots hold empty strings and would match it.
int Physics2DSettings::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layers[static_cast<size_t>(i)] == name) return i;
    return -1;
}

// Changes both halves of the matrix to keep it symmetric. From the defaults, (0, 5, false) clears
// bit 5 of mask 0, giving 0xFFFFFFDF, and bit 0 of mask 5, giving 0xFFFFFFFE. A layer out of range
// changes nothing, which also keeps the shift below 32.
void Physics2DSettings::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto set = [&](int x, int y) {
        uint32_t bit = 1u << y;
        auto& m = collisionMasks[static_cast<size_t>(x)];
        m = collide ? (m | bit) : (m & ~bit);
    };
    set(a, b);
    set(b, a);
}

bool Physics2DSettings::Parse(const std::string& text, Physics2DSettings& out,
                              std::vector<std::string>& problems) {
    using json = nlohmann::json;
    json doc;
    if (!JsonReader::Read(text, doc) || !doc.is_object()) {
        problems.push_back("not a JSON object");
        return false;
    }
    Physics2DSettings s;
    if (auto it = doc.find("layers"); it != doc.end()) {
        if (!it->is_array() || it->size() > kLayerCount) {
            problems.push_back("/layers: expected an array of at most 32 names");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const json& name = (*it)[i];
                if (!name.is_string()) {
                    problems.push_back("/layers/" + std::to_string(i) + ": expected a string");
                    // The slot keeps its default name, and later names keep their own index.
                    continue;
                }
                s.layers[i] = name.get<std::string>();
            }
        }
    }
    if (auto it = doc.find("ignoredCollisions"); it != doc.end()) {
        if (!it->is_array()) {
            problems.push_back("/ignoredCollisions: expected an array of layer name pairs");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const json& pair = (*it)[i];
                std::string where = "/ignoredCollisions/" + std::to_string(i);
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() ||
                    !pair[1].is_string()) {
                    problems.push_back(where + ": expected two layer names");
                    continue;
                }
                int a = s.NameToLayer(pair[0].get<std::string>());
                int b = s.NameToLayer(pair[1].get<std::string>());
                if (a < 0 || b < 0) {
                    // When both names are unknown, only the first is reported.
                    problems.push_back(where + ": unknown layer \"" +
                                       pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
                    continue;
                }
                s.SetLayerCollision(a, b, false);
            }
        }
    }
    if (auto it = doc.find("tags"); it != doc.end()) {
        if (!it->is_array()) {
            problems.push_back("/tags: expected an array of names");
        } else {
            // An array replaces the built-in tags rather than adding to them.
            s.tags.clear();
            for (const json& tag : *it) {
                if (tag.is_string()) s.tags.push_back(tag.get<std::string>());
            }
        }
    }
    if (auto it = doc.find("gravity"); it != doc.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            s.gravity = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        } else {
            problems.push_back("/gravity: expected [x, y]");
        }
    }
    out = std::move(s);
    return true;
}

bool Physics2DSettings::Load(const std::string& path, Physics2DSettings& out,
                             std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back("cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), out, problems);
}
