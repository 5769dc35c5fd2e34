#pragma once
#include "engine/core/Core.h"

// Carried by some hero templates; it does nothing.
class AnimReadyToShootAnimEvents : public MonoBehaviour {};
