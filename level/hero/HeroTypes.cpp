#include "level/hero/HeroTypes.h"

#include "level/hero/CharacterRenderer.h"

void RegisterHeroTypes(TypeRegistry& registry) {
    registry.Register<CharacterRenderer>("CharacterRenderer");
}
