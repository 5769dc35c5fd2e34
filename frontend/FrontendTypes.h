#pragma once

class TypeRegistry;

// Every type of the front end; each capability folder adds its own registration here.
void RegisterFrontendTypes(TypeRegistry& registry);
