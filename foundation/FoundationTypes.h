/*
 * Declares the single entry point that registers the foundation's types.
 */
#pragma once
#include "engine/core/TypeRegistry.h"

void RegisterFoundationTypes(TypeRegistry& registry);
