#pragma once
#include "engine/core/TypeRegistry.h"

// The game's audio components and data assets, and the haptic kinds.
void RegisterFoundationAudioTypes(TypeRegistry& registry);
