#pragma once

class TypeRegistry;

// Hostages, the referee and the panels of the hostage levels.
void RegisterHostagesTypes(TypeRegistry& registry);
