/*
 * Declares the registration of the back-button components and the loading curtain.
 */
#pragma once
#include "engine/core/TypeRegistry.h"

void RegisterFoundationUiTypes(TypeRegistry& registry);
