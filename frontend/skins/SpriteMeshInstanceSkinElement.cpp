/*
 * Applies one atlas entry to the sprite renderer that sits on the same object.
 */
#include "frontend/skins/SpriteMeshInstanceSkinElement.h"

#include "engine/data/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/skins/SkinAtlas.h"

namespace Skins {

void SpriteMeshInstanceSkinElement::Set(SkinAtlas* atlas) {
    if (!atlas) return;
    // The object's name is the key: after a rename Find returns null and the renderer keeps its
    // state.
    const SkinAtlasPart* entry = atlas->Find(gameObject()->name());
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!entry || !renderer) return;
    // An entry without a sprite still sets tint and visibility below.
    if (entry->sprite) renderer->SetSprite(entry->sprite);
    renderer->SetColor(entry->color);
    renderer->SetEnabled(entry->visible);
}

void SpriteMeshInstanceSkinElement::Reflect(TypeBuilder<SpriteMeshInstanceSkinElement>&) {}

}  // namespace Skins
