#pragma once
#include "engine/core/TypeRegistry.h"

// The in-level HUD: its root, the bullet row, the level label and the small HUD counters.
void RegisterHudTypes(TypeRegistry& registry);
