#pragma once
#include "engine/core/TypeRegistry.h"

// The recorded solutions of the stages.
void RegisterSolutionsTypes(TypeRegistry& registry);
