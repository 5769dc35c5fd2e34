#pragma once
#include "content/npc/EnemyController.h"

// The ordinary enemy.
class StandardEnemy : public EnemyController {};
