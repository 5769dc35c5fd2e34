#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

struct RoutineTask;

// A component that runs routines and delayed calls. Routines stop when the object is
// deactivated or destroyed; delayed calls stop when the component is destroyed.
class MonoBehaviour : public Component {
public:
    ~MonoBehaviour() override;

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Calls a method registered for this type by name, after delay seconds of scaled time.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

private:
    friend class EngineCore;
    std::vector<RoutineTask*> tasks_;
    // Cancelling all delayed calls moves this on; entries of an older epoch are dead, so an
    // object's end costs nothing per pending call elsewhere.
    uint32_t invokeEpoch_ = 0;
};
