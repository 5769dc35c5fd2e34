/*
 * Declares the one call that registers the projectile component types.
 */
#pragma once

class TypeRegistry;

void RegisterProjectilesTypes(TypeRegistry& registry);
