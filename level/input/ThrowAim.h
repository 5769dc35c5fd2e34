#pragma once
#include "engine/core/Core.h"

// A marker some hero templates carry; it has no behaviour.
class ThrowAim : public MonoBehaviour {};
