#include "foundation/FoundationTypes.h"

void RegisterFoundationTypes(TypeRegistry& registry) {}
