/*
 * Binds the four private parts to field names; content data uses these names, so renaming one
 * breaks its link.
 */
#include "foundation/framework/TimeSpanSerializable.h"

#include "engine/data/Reflect.h"

void TimeSpanSerializable::Reflect(TypeBuilder<TimeSpanSerializable>& b) {
    b.Field("_days", &TimeSpanSerializable::_days)
        .Field("_hours", &TimeSpanSerializable::_hours)
        .Field("_minutes", &TimeSpanSerializable::_minutes)
        .Field("_seconds", &TimeSpanSerializable::_seconds);
}
