/*
 * Registers both relay methods by name, beside the events they invoke, so that they can be reached
 * through reflection.
 */
#include "level/hero/AnimationEvents.h"

#include "engine/data/Reflect.h"

void AnimationEvents::Reflect(TypeBuilder<AnimationEvents>& b) {
    b.Field("motoroEvent", &AnimationEvents::motoroEvent)
        .Field("secondMotoroEvent", &AnimationEvents::secondMotoroEvent);
    b.Method("InvokeEvent", &AnimationEvents::InvokeEvent)
        .Method("InvokeSecondEvent", &AnimationEvents::InvokeSecondEvent);
}
