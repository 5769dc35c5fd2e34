#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

// What a saw calls on the object it touches.
class SawCallback : public MonoBehaviour {
public:
    ContentEvent<> onSawCollide;

    void Rise();

    static void Reflect(TypeBuilder<SawCallback>& b);
};
