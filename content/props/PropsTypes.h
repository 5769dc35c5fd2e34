#pragma once

class TypeRegistry;

void RegisterPropsTypes(TypeRegistry& registry);
