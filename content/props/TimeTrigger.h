#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

// Alternates a rise and a down event on a schedule of scaled time.
class TimeTrigger : public MonoBehaviour {
public:
    bool riseOnStart = false;
    bool alwaysRise = false;
    float initialDelay = 0;
    float enableTime = 1;
    float cooldownTime = 1;
    ContentEvent<> OnTriggerRise;
    ContentEvent<> OnTriggerDown;

    void Start() override;
    void EnableTrigger();
    void DisableTrigger();
    // As if a down had just happened, without its event: the next rise is cooldownTime away.
    void InterruptOnDownEvent();
    // Scheduled by name.
    void RiseEvent();
    void DownEvent();

    static void Reflect(TypeBuilder<TimeTrigger>& b);
};
