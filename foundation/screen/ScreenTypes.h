#pragma once
#include "engine/core/TypeRegistry.h"

// The notch adjusters and the screen-fitting components.
void RegisterScreenTypes(TypeRegistry& registry);
