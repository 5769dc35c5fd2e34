/*
 * Raises one content event over and over from a coroutine. StartTriggering, called by content or
 * by Start when startOnAwake is set, keeps the coroutine's handle, and StopTriggering uses that
 * handle to end it.
 */
#include "content/props/PropsTimeTrigger.h"

#include "engine/data/Reflect.h"

void PropsTimeTrigger::Start() {
    if (startOnAwake) StartTriggering();
}

void PropsTimeTrigger::StartTriggering() {
    triggerRoutine_ = StartCoroutine(TriggerRoutine());
}

void PropsTimeTrigger::StopTriggering() {
    StopCoroutine(triggerRoutine_);
    triggerRoutine_ = {};
}

// The first event comes after startDelay alone: a delay of 1 and an interval of 2 give events at
// about 1, 3 and 5 seconds. The loop has no exit of its own, and intervalTime is read afresh for
// each wait.
Routine PropsTimeTrigger::TriggerRoutine() {
    co_await WaitForSeconds(startDelay);
    for (;;) {
        timeTriggerEvent.Invoke();
        co_await WaitForSeconds(intervalTime);
    }
}

void PropsTimeTrigger::Reflect(TypeBuilder<PropsTimeTrigger>& b) {
    using C = PropsTimeTrigger;
    b.Field("timeTriggerEvent", &C::timeTriggerEvent)
        .Field("startOnAwake", &C::startOnAwake)
        .Field("startDelay", &C::startDelay)
        .Field("intervalTime", &C::intervalTime);
    b.Method("StartTriggering", &C::StartTriggering).Method("StopTriggering", &C::StopTriggering);
}
