/*
 * Declares the one call that enters the localization types in a registry.
 */
#pragma once
#include "engine/core/TypeRegistry.h"

void RegisterLocalizationTypes(TypeRegistry& registry);
