#pragma once

class TypeRegistry;

// Every type of the level content; each capability folder adds its own registration here.
void RegisterContentTypes(TypeRegistry& registry);
