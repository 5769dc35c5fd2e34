#pragma once

class TypeRegistry;

// The main menu.
void RegisterMenuTypes(TypeRegistry& registry);
