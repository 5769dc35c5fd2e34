#pragma once

class TypeRegistry;

// The level controller and the small companions of the level scene.
void RegisterControllerTypes(TypeRegistry& registry);
