/*
 * Declares the function that registers the level-look components with a TypeRegistry.
 */
#pragma once

class TypeRegistry;

void RegisterLookTypes(TypeRegistry& registry);
