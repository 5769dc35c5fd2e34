#pragma once

class TypeRegistry;

// Every type of the ads, house ads and online services; each capability folder adds its own
// registration here.
void RegisterServicesTypes(TypeRegistry& registry);

// Installs the hooks through which foundation reaches the services (Globals starts the
// house-ads client and asks the ads facade to hide its banner or reconfigure).
void InstallServicesHooks();
