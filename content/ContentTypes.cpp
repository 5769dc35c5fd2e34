#include "content/ContentTypes.h"

#include "engine/core/TypeRegistry.h"

void RegisterContentTypes(TypeRegistry& registry) {}
