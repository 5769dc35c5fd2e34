#pragma once

class TypeRegistry;

// Every type of the front end and meta-game.
void RegisterFrontendTypes(TypeRegistry& registry);
