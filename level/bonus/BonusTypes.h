#pragma once

class TypeRegistry;

// The bonus levels: their controller and library, the info panel and the coin counter.
void RegisterBonusTypes(TypeRegistry& registry);
