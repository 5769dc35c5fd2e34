/*
 * Declares the call that enters the rope types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterRopesTypes(TypeRegistry& registry);
