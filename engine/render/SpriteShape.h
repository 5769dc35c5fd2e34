#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/ScriptableObject.h"

// The look of a sprite shape: its fill and the band along its edge (edgeWidth world units,
// centred on the outline; 0 draws no edge). A data asset: {"type": "SpriteShape", ...}.
class SpriteShape : public ScriptableObject {
public:
    Color fillColor = Color::white();
    Color edgeColor = Color::black();
    float edgeWidth = 0.1f;

    static void Reflect(TypeBuilder<SpriteShape>& b);
};
