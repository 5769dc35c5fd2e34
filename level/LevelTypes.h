/*
 * Declares the one call that registers the level code's types.
 */
#pragma once
#include "engine/core/TypeRegistry.h"

void RegisterLevelTypes(TypeRegistry& registry);
