/*
 * Gathers the weapon's physics parts on waking and switches them on when it is dropped. Awake must
 * come first, or DropWeapon finds nothing to change; dropping twice sets the same state again.
 */
#include "content/enemies/EnemyWeapon.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void EnemyWeapon::Awake() {
    colliders.clear();
    for (Collider2D* collider : GetComponents<Collider2D>()) colliders.emplace_back(collider);
    rigbody2D = GetComponent<Rigidbody2D>();
}

void EnemyWeapon::DropWeapon() {
    for (const Ref<Collider2D>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
    if (rigbody2D) rigbody2D->SetBodyType(RigidbodyType2D::Dynamic);
}

void EnemyWeapon::Reflect(TypeBuilder<EnemyWeapon>& b) {
    b.Method("DropWeapon", &EnemyWeapon::DropWeapon);
}
