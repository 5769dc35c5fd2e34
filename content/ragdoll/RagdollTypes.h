#pragma once

class TypeRegistry;

// Ragdolls and the small physics helpers that go with them.
void RegisterRagdollTypes(TypeRegistry& registry);
