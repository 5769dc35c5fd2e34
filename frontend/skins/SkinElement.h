#pragma once
#include "engine/core/Core.h"

namespace Skins {

class ISkinSetter;
class SkinAtlas;

// One skinnable part of a character: it hands a whole look to the setter on its own object.
class SkinElement : public MonoBehaviour {
public:
    Ref<ISkinSetter> skinSetter;

    void Awake() override;
    // Without a setter on its object the part keeps its look.
    void Set(SkinAtlas* atlas);

    static void Reflect(TypeBuilder<SkinElement>& b);
};

}  // namespace Skins
