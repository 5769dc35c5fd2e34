#pragma once
#include "engine/core/TypeRegistry.h"

// The bosses.
void RegisterBossesTypes(TypeRegistry& registry);
