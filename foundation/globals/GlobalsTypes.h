/*
 * Declares the single entry point that registers these types.
 */
#pragma once
#include "engine/core/TypeRegistry.h"

void RegisterGlobalsTypes(TypeRegistry& registry);
