/*
 * Forwards each request to the current EngineCore, passing this component as the owner, so
 * scheduling is done there and not here.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/EngineCore.h"

MonoBehaviour::~MonoBehaviour() = default;

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return EngineCore::Get().StartRoutine(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(Coroutine coroutine) {
    // An empty handle (id 0) is ignored before the engine is looked up.
    if (coroutine) EngineCore::Get().StopRoutine(*this, coroutine);
}

void MonoBehaviour::StopAllCoroutines() {
    EngineCore::Get().StopAllRoutines(*this);
}

void MonoBehaviour::Invoke(std::string_view method, float delaySeconds) {
    // The name is copied into a string because the caller's view may not outlive the delay. The
    // final 0 is the repeat rate, where InvokeRepeating passes its own.
    EngineCore::Get().AddInvoke(*this, std::string(method), delaySeconds, 0);
}

void MonoBehaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate) {
    EngineCore::Get().AddInvoke(*this, std::string(method), delaySeconds, repeatRate);
}

void MonoBehaviour::CancelInvoke() {
    // The true flag goes with a call that names no method.
    EngineCore::Get().CancelInvokes(*this, {}, true);
}

void MonoBehaviour::CancelInvoke(std::string_view method) {
    EngineCore::Get().CancelInvokes(*this, method, false);
}

bool MonoBehaviour::IsInvoking() const {
    return EngineCore::Get().HasInvokes(*this, {}, true);
}

bool MonoBehaviour::IsInvoking(std::string_view method) const {
    return EngineCore::Get().HasInvokes(*this, method, false);
}
