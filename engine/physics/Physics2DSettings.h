#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

// The world-wide physics settings content gives: the 32 layer names, which layers collide,
// the tag names and gravity. Read from "Settings/Physics2D.json" under the assets folder.
struct Physics2DSettings {
    static constexpr int kLayerCount = 32;
    // The engine's own layers; content names the others.
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kUILayer = 5;

    std::array<std::string, kLayerCount> layers;
    // Bit b of collisionMasks[a] is set when layers a and b collide; the matrix is symmetric.
    std::array<uint32_t, kLayerCount> collisionMasks;
    std::vector<std::string> tags;
    Vector2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;

    Physics2DSettings();

    // Fills out from the JSON text; problems lists what was skipped. False (out untouched)
    // when the text is not a JSON object.
    static bool Parse(const std::string& text, Physics2DSettings& out,
                      std::vector<std::string>& problems);
    // False with a message when the file cannot be read or is not a JSON object.
    static bool Load(const std::string& path, Physics2DSettings& out,
                     std::vector<std::string>& problems);

    int NameToLayer(std::string_view name) const;
    void SetLayerCollision(int a, int b, bool collide);
};
