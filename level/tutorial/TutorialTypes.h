#pragma once

class TypeRegistry;

// The tutorial panels and the grey-out overlay.
void RegisterTutorialTypes(TypeRegistry& registry);
