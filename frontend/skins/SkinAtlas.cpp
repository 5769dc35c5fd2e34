/*
 * Finds a body part's picture in a look by exact name, and binds the fields of looks and their
 * entries for reflection.
 */
#include "frontend/skins/SkinAtlas.h"

#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"

namespace Skins {

// The result points into parts, so it must not be kept across a change to that vector.
const SkinAtlasPart* SkinAtlas::Find(std::string_view part) const {
    for (const SkinAtlasPart& entry : parts) {
        if (entry.part == part) return &entry;
    }
    return nullptr;
}

void SkinAtlasPart::Reflect(TypeBuilder<SkinAtlasPart>& b) {
    b.Field("part", &SkinAtlasPart::part)
        .Field("sprite", &SkinAtlasPart::sprite)
        .Field("color", &SkinAtlasPart::color)
        .Field("visible", &SkinAtlasPart::visible);
}

void SkinAtlas::Reflect(TypeBuilder<SkinAtlas>& b) {
    b.Field("parts", &SkinAtlas::parts);
}

}  // namespace Skins
