#pragma once

class TypeRegistry;

// Every game type of the five subsystems and the platform stand-ins.
void RegisterGameTypes(TypeRegistry& registry);
