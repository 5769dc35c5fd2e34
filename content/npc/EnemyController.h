#pragma once
#include "engine/core/Core.h"

// Base of the enemy kinds and bosses.
class EnemyController : public MonoBehaviour {};
