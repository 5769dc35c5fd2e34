#pragma once
#include "content/effects/Vector2MotoroEvent.h"
#include "engine/core/Core.h"

// Sends a fixed vector through a content event.
class Vector2Event : public MonoBehaviour {
public:
    Vector2 value;
    Vector2MotoroEvent vector2Event;

    void Invoke();

    static void Reflect(TypeBuilder<Vector2Event>& b);
};
