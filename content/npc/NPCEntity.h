#pragma once
#include <memory>
#include <string>

#include "content/npc/DeathCause.h"
#include "content/npc/EnemyType.h"
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"
#include "engine/physics/LayerMask.h"
#include "foundation/framework/Action.h"

class Camera;
class EnemyAnimationsController;
class EnemyBaseShootingBehavior;
class GameController;
class Prefab;
class PrefabsFactory;
class Ragdoll2D;
class Rigidbody2D;
namespace Skins {
class EnemiesSkinsSetter;
}

// The living body of every non-player character. It decides which contacts and events are
// deadly, turns the character into its ragdoll (a Ragdoll2D on the same object) and reports the
// cause through OnDeadlyCollision, once per death: every entry does nothing once the body is
// dead, except that a blast still pushes the ragdoll. A staged boss stays alive through its
// stages and reports each stage hit.
class NPCEntity : public MonoBehaviour {
public:
    // The controllers on the same object add their handlers at creation.
    Action<DeathCause> OnDeadlyCollision;
    EnemyType enemyType = EnemyType::Standard;
    float collisionHitForce = 50;          // force scale of a projectile hit and extra pushes
    float killEnemyVelocityThreshold = 4;  // relative speed from which a contact kills
    float fallingVelocityMultipler = 4;    // contact speed to ragdoll hit force
    std::string hitParticlesID;            // pool ids of the hit effect and the blood spray
    std::string bloodParticlesID;
    LayerMask groundCheckLayers;
    std::shared_ptr<Prefab> bloodFountainParticles;  // optional; stays on the ragdoll
    ContentEvent<> onRagdollEnabled;
    bool isDead = false;

    // Taken at creation; each may be missing.
    Ref<Camera> mainCamera;
    Ref<Skins::EnemiesSkinsSetter> enemiesSkinsSetter;
    Ref<GameController> gameController;
    Ref<PrefabsFactory> prefabsFactory;
    Ref<EnemyAnimationsController> animationsController;
    Ref<EnemyBaseShootingBehavior> shootingBehavior;

    bool IsDead() const { return isDead; }

    // The single way into death: the ragdoll, or null when the body is already dead or a staged
    // boss absorbed the hit. hitForce pushes the ragdoll's root; hitPoint places the effects.
    Ragdoll2D* CreateRagdoll(Vector2 hitForce, Vector3 hitPoint);
    // A projectile's hit: along its velocity, at its position.
    Ragdoll2D* CreateRagdoll(Rigidbody2D* collisionBody);
    void OnExplosion(Vector2 explosionForce);
    void OnLaserEnter();
    // Spikes, saws and the force grab.
    void Kill(Vector2 hitPoint, Vector2 hitForce);
    // The hit effect alone.
    void SpawnHitAnimation(Vector2 position);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<NPCEntity>& b);

private:
    void Report(DeathCause cause);
    void SpawnBlood(Vector2 hitForce, Vector3 hitPoint, Ragdoll2D& ragdoll);
    // A pooled copy for the caller to place and play; null without an id or a pool.
    GameObject* TakePooled(const std::string& id);
    // Position plus the body's up vector: where blasts and lasers meet it.
    Vector3 UpperPoint() const;

    bool warnedNoPool_ = false;
};
