#include "content/enemies/StandardEnemy.h"

void StandardEnemy::OnBulletHit(Rigidbody2D*, float) {
    Log::Info("StandardEnemy.OnBulletHit on '" + gameObject()->name() +
              "': the enemy's death is not built yet.");
}
