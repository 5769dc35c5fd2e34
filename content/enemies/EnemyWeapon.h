#pragma once
#include <vector>

#include "engine/core/Core.h"

class Collider2D;
class Rigidbody2D;

// The weapon an enemy holds; it falls when the enemy dies.
class EnemyWeapon : public MonoBehaviour {
public:
    std::vector<Ref<Collider2D>> colliders;  // every collider of its object, taken at creation
    Ref<Rigidbody2D> rigbody2D;

    void Awake() override;
    // Its colliders on and its body dynamic.
    void DropWeapon();

    static void Reflect(TypeBuilder<EnemyWeapon>& b);
};
