#pragma once
#include "engine/core/MathTypes.h"

// Hears one aim of the player: its start, each change (or hold) and its release. Every call
// carries the aim vector in world units; weapons fire on the end.
class IAimListener {
public:
    virtual ~IAimListener() = default;
    virtual void OnAimBegin(Vector3 point) = 0;
    virtual void OnAimUpdate(Vector3 point) = 0;
    virtual void OnAimEnd(Vector3 point) = 0;
};
