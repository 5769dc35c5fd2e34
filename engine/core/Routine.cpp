/*
 * Each co_await selects an await_transform overload, which records in the promise what the routine
 * waits for and returns an awaiter that always suspends. Nothing is resumed here. Clocks and
 * counters are read at the co_await itself, so a wait is measured from that moment.
 */
#include "engine/core/Routine.h"

#include "engine/core/EngineCore.h"

namespace {
const EngineCore::TimeState& Now() {
    return EngineCore::Get().timeState();
}
}  // namespace

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForSeconds w) {
    waitKind = WaitKind::Seconds;
    // An absolute deadline: at time 10, a wait of 1.5 seconds stores 11.5.
    waitUntil = Now().time + w.seconds;
    waitFrame = Now().frameCount;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    waitKind = WaitKind::Realtime;
    waitUntil = Now().realtime + w.seconds;
    waitFrame = Now().frameCount;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(NextFrame) {
    waitKind = WaitKind::Frame;
    waitFrame = Now().frameCount;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForFixedUpdate) {
    waitKind = WaitKind::FixedStep;
    waitFixedStep = Now().fixedStepCount;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitForEndOfFrame) {
    waitKind = WaitKind::EndOfFrame;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitUntil w) {
    waitKind = WaitKind::Condition;
    condition = std::move(w.condition);
    waitFrame = Now().frameCount;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(WaitWhile w) {
    waitKind = WaitKind::Condition;
    // Negated so that WaitWhile can share the Condition kind with WaitUntil.
    condition = [c = std::move(w.condition)] { return !c(); };
    waitFrame = Now().frameCount;
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(Routine&& r) {
    waitKind = WaitKind::Child;
    // Release empties r, so its destructor doesn't destroy the frame that the promise now refers
    // to.
    child = r.Release();
    return {};
}

RoutinePromise::Suspend RoutinePromise::await_transform(Routine& r) {
    // A named Routine is emptied too, so it can be awaited only once.
    return await_transform(std::move(r));
}
