/*
 * Exposes the event as a named method; Spikes invokes onSpikeEnter directly instead.
 */
#include "content/hazards/SpikesEffector.h"

#include "engine/data/Reflect.h"

void SpikesEffector::OnSpikeEnter() {
    onSpikeEnter.Invoke();
}

void SpikesEffector::Reflect(TypeBuilder<SpikesEffector>& b) {
    b.Field("onSpikeEnter", &SpikesEffector::onSpikeEnter);
    b.Method("OnSpikeEnter", &SpikesEffector::OnSpikeEnter);
}
