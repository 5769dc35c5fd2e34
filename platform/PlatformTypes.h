/*
 * Declares the entry point that registers the platform layer's component types.
 */
#pragma once
#include "engine/core/TypeRegistry.h"

void RegisterPlatformTypes(TypeRegistry& registry);
