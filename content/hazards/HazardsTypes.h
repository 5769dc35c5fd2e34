/*
 * Declares the one call that registers the hazard component types.
 */
#pragma once

class TypeRegistry;

void RegisterHazardsTypes(TypeRegistry& registry);
