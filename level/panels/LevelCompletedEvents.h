/*
 * Keeps one subject for each event, so a listener can register for the buttons or the progress bar
 * alone.
 */
#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Subject.h"

// Relays the win panel's animation events.
class LevelCompletedEvents : public MonoBehaviour {
public:
    Observable::Subject<> onProgressBarStart;
    Observable::Subject<> onButtonAnim;

    void EventOnProgressBarStart();
    void EventOnButtonAnim();

    static void Reflect(TypeBuilder<LevelCompletedEvents>& b);
};
