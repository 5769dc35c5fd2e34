/*
 * Registers the fill colour, edge colour and edge width as fields that content can set.
 */
#include "engine/render/SpriteShape.h"

#include "engine/data/Reflect.h"

void SpriteShape::Reflect(TypeBuilder<SpriteShape>& b) {
    b.Field("fillColor", &SpriteShape::fillColor)
        .Field("edgeColor", &SpriteShape::edgeColor)
        .Field("edgeWidth", &SpriteShape::edgeWidth);
}
