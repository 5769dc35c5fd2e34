/*
 * Raises its event with a stored vector, so that callers able only to invoke a method without
 * arguments can send one.
 */
#include "content/effects/Vector2Event.h"

#include "engine/data/Reflect.h"

void Vector2Event::Invoke() {
    vector2Event.Invoke(value);
}

void Vector2Event::Reflect(TypeBuilder<Vector2Event>& b) {
    b.Field("value", &Vector2Event::value).Field("vector2Event", &Vector2Event::vector2Event);
    b.Method("Invoke", &Vector2Event::Invoke);
}
