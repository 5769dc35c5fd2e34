#include "services/ServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "services/popups/PopupsTypes.h"

void RegisterServicesTypes(TypeRegistry& registry) {
    RegisterPopupsTypes(registry);
}
