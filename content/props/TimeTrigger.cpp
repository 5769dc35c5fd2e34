/*
 * Runs a cycle of two events in which each handler schedules the other. EnableTrigger starts it,
 * at once or after initialDelay, and DisableTrigger drops whatever is pending. With alwaysRise
 * set, a rise schedules no down event, so the cycle ends there.
 */
#include "content/props/TimeTrigger.h"

#include "engine/data/Reflect.h"

void TimeTrigger::Start() {
    EnableTrigger();
}

void TimeTrigger::EnableTrigger() {
    if (riseOnStart) {
        RiseEvent();
    } else {
        Invoke("RiseEvent", initialDelay);
    }
}

void TimeTrigger::DisableTrigger() {
    CancelInvoke();
}

void TimeTrigger::InterruptOnDownEvent() {
    // The pending call goes first, or the old down event would still arrive and schedule a rise of
    // its own.
    CancelInvoke();
    Invoke("RiseEvent", cooldownTime);
}

void TimeTrigger::RiseEvent() {
    // The next call is scheduled before the listeners run, so a listener that calls DisableTrigger
    // cancels it too. With enableTime 1 and cooldownTime 1, rises follow one another about 2
    // seconds apart.
    if (!alwaysRise) Invoke("DownEvent", enableTime);
    OnTriggerRise.Invoke();
}

void TimeTrigger::DownEvent() {
    Invoke("RiseEvent", cooldownTime);
    OnTriggerDown.Invoke();
}

void TimeTrigger::Reflect(TypeBuilder<TimeTrigger>& b) {
    using C = TimeTrigger;
    b.Field("riseOnStart", &C::riseOnStart)
        .Field("alwaysRise", &C::alwaysRise)
        .Field("initialDelay", &C::initialDelay)
        .Field("enableTime", &C::enableTime)
        .Field("cooldownTime", &C::cooldownTime)
        .Field("OnTriggerRise", &C::OnTriggerRise)
        .Field("OnTriggerDown", &C::OnTriggerDown);
    b.Method("EnableTrigger", &C::EnableTrigger)
        .Method("DisableTrigger", &C::DisableTrigger)
        .Method("InterruptOnDownEvent", &C::InterruptOnDownEvent)
        .Method("RiseEvent", &C::RiseEvent)
        .Method("DownEvent", &C::DownEvent);
}
