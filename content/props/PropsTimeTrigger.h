#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

// Fires one event every intervalTime seconds after a start delay (scaled time).
class PropsTimeTrigger : public MonoBehaviour {
public:
    ContentEvent<> timeTriggerEvent;
    bool startOnAwake = false;
    float startDelay = 0;
    float intervalTime = 0;

    void Start() override;
    // A routine started earlier keeps running, forgotten.
    void StartTriggering();
    void StopTriggering();

    static void Reflect(TypeBuilder<PropsTimeTrigger>& b);

private:
    Routine TriggerRoutine();
    Coroutine triggerRoutine_;
};
