#pragma once
#include "engine/core/TypeRegistry.h"

// The save data's component and record types.
void RegisterSaveTypes(TypeRegistry& registry);
