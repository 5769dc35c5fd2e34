#pragma once
#include "engine/core/Core.h"

// Activates its own object at creation.
class EnableOnAwake : public MonoBehaviour {
public:
    void Awake() override;
};
