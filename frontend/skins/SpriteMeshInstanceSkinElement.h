#pragma once
#include "engine/core/Core.h"
#include "frontend/skins/ISkinSetter.h"

namespace Skins {

// The setter of a part drawn by the sprite renderer on its object: it takes the atlas entry
// named as its object (picture, tint, shown or not). A look without that entry leaves the part
// as it is.
class SpriteMeshInstanceSkinElement : public MonoBehaviour, public ISkinSetter {
public:
    void Set(SkinAtlas* atlas) override;

    static void Reflect(TypeBuilder<SpriteMeshInstanceSkinElement>& b);
};

}  // namespace Skins
