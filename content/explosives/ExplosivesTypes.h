#pragma once

class TypeRegistry;

// Blast receivers, explosive and breakable crates, breakable walls and one-shot switches.
void RegisterExplosivesTypes(TypeRegistry& registry);
