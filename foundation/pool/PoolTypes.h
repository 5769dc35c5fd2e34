#pragma once
#include "engine/core/TypeRegistry.h"

// The object pool's factory, its returner and its entries.
void RegisterPoolTypes(TypeRegistry& registry);
