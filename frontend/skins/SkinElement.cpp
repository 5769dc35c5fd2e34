#include "frontend/skins/SkinElement.h"

#include "engine/data/Reflect.h"
#include "frontend/skins/ISkinSetter.h"

namespace Skins {

void SkinElement::Awake() {
    skinSetter = GetComponent<ISkinSetter>();
}

void SkinElement::Set(SkinAtlas* atlas) {
    // Set may come before this element's own creation (an inactive part).
    if (!skinSetter) skinSetter = GetComponent<ISkinSetter>();
    if (skinSetter) skinSetter->Set(atlas);
}

void SkinElement::Reflect(TypeBuilder<SkinElement>&) {}

}  // namespace Skins
