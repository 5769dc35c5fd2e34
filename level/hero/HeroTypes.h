#pragma once
#include "engine/core/TypeRegistry.h"

// The player's hero: its looks in panels.
void RegisterHeroTypes(TypeRegistry& registry);
