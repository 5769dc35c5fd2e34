#pragma once

class TypeRegistry;

// The props of a level.
void RegisterPropsTypes(TypeRegistry& registry);
