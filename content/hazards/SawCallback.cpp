/*
 * Passes a saw's call to Rise on to the event filled by content.
 */
#include "content/hazards/SawCallback.h"

#include "engine/data/Reflect.h"

void SawCallback::Rise() {
    onSawCollide.Invoke();
}

void SawCallback::Reflect(TypeBuilder<SawCallback>& b) {
    b.Field("onSawCollide", &SawCallback::onSawCollide);
    b.Method("Rise", &SawCallback::Rise);
}
