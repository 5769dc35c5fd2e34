/*
 * Declares the one call that enters the hero types into a registry.
 */
#pragma once

class TypeRegistry;

void RegisterHeroTypes(TypeRegistry& registry);
