#pragma once

class EngineCore;
class TypeRegistry;

// The data module's own types (data assets' base, the object's SetActive for content events).
void RegisterDataTypes(TypeRegistry& registry);

// Scene files become objects through the templates' format, and Resources get their cache on
// this engine. Call once after creating the engine.
void InstallContentLoading(EngineCore& engine);
