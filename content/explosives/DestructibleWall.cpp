/*
 * Counts bullet contacts against wallHealth and destroys the wall when none is left; contacts from
 * other layers cost nothing. DestroyWall can also be called directly, whatever health remains, and
 * destroyed_ makes a second call do nothing.
 */
#include "content/explosives/DestructibleWall.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/globals/GameData.h"

namespace {
constexpr int kWallSortingOrder = 50;
}

void DestructibleWall::Awake() {
    SetSortingOrder();
}

void DestructibleWall::SetSortingOrder() {
    if (auto* mesh = GetComponentInChildren<MeshRenderer>(true))
        mesh->SetSortingOrder(kWallSortingOrder);
}

void DestructibleWall::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    // Destruction is deferred, so more bullets can arrive after the break; they are ignored here.
    if (destroyed_ || !other || other->layer() != GameData::BULLET_LAYER()) return;
    // From 3 the health goes to 2, 1 and 0, breaking on the third bullet; a start of 0 or less
    // breaks on the first.
    --wallHealth;
    if (wallHealth <= 0)
        DestroyWall();
    else
        SetSortingOrder();
}

void DestructibleWall::DestroyWall() {
    if (destroyed_) return;
    destroyed_ = true;
    if (destructionParticles) {
        if (GameObject* effect = Instantiate(destructionParticles, transform()->position(), 0))
            Object::Destroy(effect, 2);
    }
    Object::Destroy(gameObject());
}

void DestructibleWall::Reflect(TypeBuilder<DestructibleWall>& b) {
    b.Field("wallHealth", &DestructibleWall::wallHealth)
        .Field("destructionParticles", &DestructibleWall::destructionParticles);
    b.Method("DestroyWall", &DestructibleWall::DestroyWall);
}
