#pragma once
#include "engine/core/TypeRegistry.h"

// The panels of the level flow: the end panels, the world intro, the new-age and new-levels
// panels, and the relays of their animation events.
void RegisterLevelPanelsTypes(TypeRegistry& registry);
