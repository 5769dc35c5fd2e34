#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ScriptableObject.h"

// The settings a renderer's shader reads, as named float values. Renderers share one material
// until code hands them a copy of their own (see CreateCopy, Renderer::material). Content:
//   {"type": "Material", "shader": "Lightning", "floats": [{"name": "_scale", "value": 1}]}
// An empty shader draws the plain way; see SpriteShaders for the ones sprites know.
class Material : public ScriptableObject {
public:
    struct FloatProperty {
        std::string name;
        float value = 0;
        static void Reflect(TypeBuilder<FloatProperty>& b);
    };

    std::string shader;
    std::vector<FloatProperty> floats;

    // A new material with the same values, belonging to no file.
    static std::shared_ptr<Material> CreateCopy(const Material& source);

    bool HasFloat(std::string_view name) const;
    // 0 for a name the material does not hold.
    float GetFloat(std::string_view name) const;
    // Adds the value when the material does not hold it yet.
    void SetFloat(std::string_view name, float value);

    static void Reflect(TypeBuilder<Material>& b);

private:
    const FloatProperty* Find(std::string_view name) const;
};
