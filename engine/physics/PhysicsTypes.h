#pragma once
#include "engine/core/EngineCore.h"
#include "engine/core/TypeRegistry.h"

// The physics components, data assets, records and enum names.
void RegisterPhysicsTypes(TypeRegistry& registry);

// Adds the physics world to the engine, with the layers, collision matrix, tags and gravity of
// the assets' "Settings/Physics2D.json" (the engine's defaults when it is missing or broken,
// which is logged). Does nothing when the engine has one already.
void InstallPhysics(EngineCore& engine);
