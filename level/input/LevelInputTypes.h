/*
 * Declares the call that adds the aiming components to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterLevelInputTypes(TypeRegistry& registry);
