#pragma once
#include "engine/core/Core.h"

class Collider2D;

// The lever's handle: what enters its trigger flips the lever it belongs to.
class LeverHandleTrigger : public MonoBehaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<LeverHandleTrigger>& b);
};
