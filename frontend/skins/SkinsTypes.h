#pragma once

class TypeRegistry;

// The skins catalogue and the skin appearance.
void RegisterSkinsTypes(TypeRegistry& registry);
