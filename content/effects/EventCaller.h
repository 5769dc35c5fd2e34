#pragma once
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

// Content events by number, for animation events that can pass only an int.
class EventCaller : public MonoBehaviour {
public:
    std::vector<ContentEvent<>> Events;

    // Ids outside the list do nothing.
    void CallEvent(int id);

    static void Reflect(TypeBuilder<EventCaller>& b);
};
