/*
 * Declares the one call that registers the framework's reflected types.
 */
#pragma once
#include "engine/core/TypeRegistry.h"

void RegisterFrameworkTypes(TypeRegistry& registry);
