#pragma once
#include "engine/core/TypeRegistry.h"

// Animators, skeletal animations, state behaviours, particle systems and the enums their content
// names (eases, loop types, particle settings); also registers the loaders below.
void RegisterAnimTypes(TypeRegistry& registry);
// Lets Resources load animation clips and animator controllers. Safe to call more than once.
void RegisterAnimLoaders();
