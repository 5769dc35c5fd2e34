/*
 * Builds the error from the concrete type's name, or "IBullet" when type information is absent.
 */
#include "content/projectiles/IBullet.h"

void IBullet::ReportShootOnPathNotImplemented() const {
    const TypeInfo* type = typeInfo();
    Log::Error((type ? type->name : std::string("IBullet")) + ".ShootOnPath on '" +
               gameObject()->name() + "' is not implemented: only spears follow a path.");
}
