#pragma once

class TypeRegistry;

// Every type of the ads, house ads and online services.
void RegisterServicesTypes(TypeRegistry& registry);
