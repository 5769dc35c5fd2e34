#pragma once

class TypeRegistry;

// Every type of the front end and meta-game; each capability folder adds its own registration
// here.
void RegisterFrontendTypes(TypeRegistry& registry);
