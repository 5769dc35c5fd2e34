#pragma once
#include "engine/core/Core.h"

// Lets content events and animation events remove an object.
class DestroyObject : public MonoBehaviour {
public:
    // Its own object.
    void Destroy();

    static void Reflect(TypeBuilder<DestroyObject>& b);
};
