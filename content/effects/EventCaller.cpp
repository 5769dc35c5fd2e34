/*
 * Runs the event at a given position in a reflected list, so reordering Events changes what
 * existing ids trigger.
 */
#include "content/effects/EventCaller.h"

#include "engine/data/Reflect.h"

void EventCaller::CallEvent(int id) {
    if (id < 0 || id >= static_cast<int>(Events.size())) return;
    Events[static_cast<size_t>(id)].Invoke();
}

void EventCaller::Reflect(TypeBuilder<EventCaller>& b) {
    b.Field("Events", &EventCaller::Events);
    b.Method("CallEvent", &EventCaller::CallEvent);
}
