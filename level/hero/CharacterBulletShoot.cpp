/*
 * Turns a finished aim into one bullet. The bullet is created at shootPoint, or at the hero
 * himself without one, then checked for an IBullet and launched; only after that is the shot
 * announced through OnPlayerShoot.
 */
#include "level/hero/CharacterBulletShoot.h"

#include "content/projectiles/IBullet.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "foundation/events/GameActions.h"
#include "level/hero/ShotAim.h"

void CharacterBulletShoot::OnAimEnd(Vector3 aim) {
    if (ShotAim::IsZero(aim)) return;
    Vector3 at = shootPoint ? shootPoint->position() : transform()->position();
    GameObject* bullet = bulletPrefab ? Instantiate(bulletPrefab, at, 0) : nullptr;
    IBullet* projectile = bullet ? bullet->GetComponent<IBullet>() : nullptr;
    if (!projectile) {
        Log::Error("CharacterBulletShoot on '" + gameObject()->name() +
                   "': the bullet template gives no IBullet; nothing was fired.");
        // Without this the useless copy would stay in the scene. Returning here also keeps
        // OnPlayerShoot silent, so a failed shot is not announced.
        if (bullet) Object::Destroy(bullet);
        return;
    }
    projectile->Shoot(aim);
    GameActions::OnPlayerShoot.Rise(gameObject());
}

void CharacterBulletShoot::Reflect(TypeBuilder<CharacterBulletShoot>& b) {
    b.Field("bulletPrefab", &CharacterBulletShoot::bulletPrefab)
        .Field("shootPoint", &CharacterBulletShoot::shootPoint);
}
