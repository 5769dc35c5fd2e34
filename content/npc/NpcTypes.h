#pragma once

class TypeRegistry;

// The non-player bodies, their deaths and the enemy base.
void RegisterNpcTypes(TypeRegistry& registry);
