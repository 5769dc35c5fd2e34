#pragma once

class TypeRegistry;

// The game's set-up, before any engine runs: every type of the five subsystems and the platform
// stand-ins, and the hooks through which foundation calls up into the subsystems above it.
// Tests set up through it too, so they load content exactly as the game does.
void RegisterGameTypes(TypeRegistry& registry);
