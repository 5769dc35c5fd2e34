#pragma once
#include "engine/core/TypeRegistry.h"

// The panel animators, the segmented status bar and the countdown.
void RegisterPanelTypes(TypeRegistry& registry);
