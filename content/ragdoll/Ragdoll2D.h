#pragma once
#include "engine/core/Core.h"

// Switches a character between its animation and physics.
class Ragdoll2D : public MonoBehaviour {};
