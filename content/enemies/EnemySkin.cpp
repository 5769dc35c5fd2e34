#include "content/enemies/EnemySkin.h"

#include "content/enemies/SwitchedOnChildren.h"

#include "engine/data/Reflect.h"
#include "frontend/skins/SkinElement.h"

namespace Skins {

void EnemySkin::Awake() {
    InitializeSkinElements();
}

void EnemySkin::InitializeSkinElements() {
    Collect(false);
}

void EnemySkin::Collect(bool includeInactive) {
    skinElements.clear();
    std::vector<SkinElement*> elements = includeInactive
                                             ? GetComponentsInChildren<SkinElement>(true)
                                             : SwitchedOnInChildren<SkinElement>(*this);
    for (SkinElement* element : elements) skinElements.emplace_back(element);
    collected_ = true;
}

void EnemySkin::SetSkin(SkinAtlas* atlas) {
    // A skin still hidden, not created yet, takes the look onto the elements under it, so that
    // it shows when it appears.
    if (!collected_) Collect(true);
    for (const Ref<SkinElement>& element : skinElements) {
        if (element) element->Set(atlas);
    }
}

void EnemySkin::Reflect(TypeBuilder<EnemySkin>& b) {
    b.Field("aliveAtlasType", &EnemySkin::aliveAtlasType)
        .Field("deadAtlasType", &EnemySkin::deadAtlasType)
        .Field("alive", &EnemySkin::alive);
    b.Method("InitializeSkinElements", &EnemySkin::InitializeSkinElements);
}

}  // namespace Skins
