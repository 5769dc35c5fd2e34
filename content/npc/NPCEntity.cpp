/*
 * Detects what kills a body and turns the body into a ragdoll. Hard collisions, blasts, lasers,
 * direct kills and leaving the screen box go through CreateRagdoll for the physical side and
 * Report for the controllers listening on OnDeadlyCollision. CreateRagdoll sets isDead, which
 * stops the later checks. It returns null when there is no new ragdoll, as when a staged boss
 * absorbs the hit, so callers must test the result.
 */
#include "content/npc/NPCEntity.h"

#include <cmath>

#include "content/bosses/BossGorvaneController.h"
#include "content/enemies/EnemiesSkinsSetter.h"
#include "content/enemies/EnemyAnimationsController.h"
#include "content/enemies/EnemyBaseShootingBehavior.h"
#include "content/enemies/EnemySkin.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/events/GameActions.h"
#include "foundation/globals/GameData.h"
#include "foundation/pool/PrefabsFactory.h"
#include "level/controller/GameController.h"

namespace {
constexpr float kGroundCheckDistance = 0.2f;
// The screen box a living body must stay in, in camera heights from the world origin.
constexpr float kScreenBoxScale = 1.5f;
constexpr const char* kPelletLayer = "Pellet";

void PlayParticles(GameObject* effect) {
    if (auto* particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
}
}  // namespace

// Looks up the helpers once. Each may be missing, and the code tests it before use.
void NPCEntity::Awake() {
    mainCamera = Camera::main();
    enemiesSkinsSetter = Object::FindObjectOfType<Skins::EnemiesSkinsSetter>();
    gameController = Object::FindObjectOfType<GameController>();
    prefabsFactory = Object::FindObjectOfType<PrefabsFactory>();
    animationsController = GetComponent<EnemyAnimationsController>();
    shootingBehavior = GetComponent<EnemyBaseShootingBehavior>();
}

void NPCEntity::Start() {
    if (animationsController) animationsController->PlayInstaIdleAnim();
}

void NPCEntity::Report(DeathCause cause) {
    OnDeadlyCollision.Invoke(cause);
}

// One unit from the position along the body's own up axis, so it tilts with the body. Blasts and
// lasers bring no contact point and use this one.
Vector3 NPCEntity::UpperPoint() const {
    return transform()->position() + Vector3(transform()->up());
}

Ragdoll2D* NPCEntity::CreateRagdoll(Rigidbody2D* collisionBody) {
    if (!collisionBody) {
        Log::Error("NPCEntity on '" + name() + "': a hit without a physics body.");
        return nullptr;
    }
    Vector2 at = collisionBody->position();
    // Only the direction of the velocity counts: (30, 40) with a hit force of 5 gives (3, 4), and
    // so does a bullet twice as fast.
    return CreateRagdoll(collisionBody->velocity().normalized() * collisionHitForce,
                         Vector3{at.x, at.y, 0});
}

Ragdoll2D* NPCEntity::CreateRagdoll(Vector2 hitForce, Vector3 hitPoint) {
    if (animationsController) {
        animationsController->HideExclemationMark();
        animationsController->RemoveMe();
        // The reference is dropped so that later hits and FixedUpdate do not use the controller
        // after RemoveMe.
        animationsController.Reset();
    }
    // A staged boss loses a stage for every hit and turns into its ragdoll only at the last.
    if (enemyType == EnemyType::Boss) {
        if (auto* boss = GetComponent<BossGorvaneController>()) {
            // The stage goes up before CanDie is asked, so the last hit already counts itself.
            // While IsHit holds, a further hit adds no stage and is ignored unless the boss can
            // die.
            if (!boss->IsHit()) {
                boss->IncStage();
                if (!boss->CanDie()) {
                    SpawnHitAnimation(hitPoint);
                    return nullptr;
                }
            } else if (!boss->CanDie()) {
                return nullptr;
            }
        }
    }
    if (isDead) return nullptr;
    // Set before the effects and callbacks below, so a hit that arrives from one of them stops at
    // the test above.
    isDead = true;
    SpawnHitAnimation(hitPoint);

    auto* ragdoll = GetComponent<Ragdoll2D>();
    // The body already counts as dead here, although the caller gets null.
    if (!ragdoll) {
        Log::Error("NPCEntity on '" + name() + "' has no Ragdoll2D: the body cannot fall.");
        return nullptr;
    }
    // A kinematic body does not respond to forces, so the root is made dynamic before it is
    // pushed.
    if (auto* root = ragdoll->GetComponent<Rigidbody2D>()) root->SetIsKinematic(false);

    auto* skin = ragdoll->GetComponent<Skins::EnemySkin>();
    if (skin && enemiesSkinsSetter) {
        // Without a GameController the skin of world 1 is used.
        int world = gameController ? gameController->CurrentWorldId() : 1;
        skin->SetAlive(false);
        // A boss is marked as not alive but keeps its own skin.
        if (enemyType != EnemyType::Boss) enemiesSkinsSetter->SetEnemySkin(skin, world);
    }

    ragdoll->EnableRagdoll();
    // Example: a force of 100, a fixed step of 0.02 s and a total mass of 5 give 10.
    ragdoll->ApplyRootVelocity(hitForce * Time::fixedDeltaTime() * ragdoll->TotalMass());
    SpawnBlood(hitForce, hitPoint, *ragdoll);

    // Both notifications come last, so listeners meet a ragdoll that is already enabled and
    // moving.
    if (GameActions::OnRagdollCreated) GameActions::OnRagdollCreated(ragdoll);
    onRagdollEnabled.Invoke();
    return ragdoll;
}

// An empty id means no effect is wanted and is not logged. A missing factory is logged once per
// body, not at each effect. Callers must expect null.
GameObject* NPCEntity::TakePooled(const std::string& id) {
    if (id.empty()) return nullptr;
    if (!prefabsFactory) {
        if (!warnedNoPool_)
            Log::Error("NPCEntity on '" + name() + "': no PrefabsFactory in the scene for \"" + id +
                       "\".");
        warnedNoPool_ = true;
        return nullptr;
    }
    return prefabsFactory->GetPrefab(id);
}

void NPCEntity::SpawnHitAnimation(Vector2 position) {
    if (GameObject* effect = TakePooled(hitParticlesID)) {
        effect->transform()->SetPosition({position.x, position.y, 0});
        PlayParticles(effect);
    }
}

void NPCEntity::SpawnBlood(Vector2 hitForce, Vector3 hitPoint, Ragdoll2D& ragdoll) {
    // The angle of the push in degrees: a force of (0, 5) gives 90. Lasers and leaving the screen
    // pass a zero force, which gives 0.
    float degrees = std::atan2(hitForce.y, hitForce.x) * Mathf::Rad2Deg;
    if (GameObject* blood = TakePooled(bloodParticlesID)) {
        blood->transform()->SetPositionAndRotation(hitPoint, degrees);
        PlayParticles(blood);
    }
    // The fountain is made a child of the ragdoll and moves with it, while the pooled blood above
    // stays at the hit point.
    if (bloodFountainParticles)
        Instantiate(bloodFountainParticles, hitPoint, degrees, ragdoll.transform());
}

void NPCEntity::OnCollisionEnter2D(const Collision2D& collision) {
    if (isDead) return;
    float speed = collision.relativeVelocity().magnitude();
    // Softer contacts do no harm; a speed equal to the threshold already kills.
    if (speed < killEnemyVelocityThreshold) return;
    GameObject* other = collision.gameObject();
    if (!other) return;
    int layer = other->layer();
    // Projectiles kill through their own handlers (the arquebus pellet, on a layer of its own,
    // with the cause Bullet); trampolines bounce.
    if (layer == GameData::GRENADE_LAYER() || layer == GameData::ROCKET_LAYER() ||
        layer == GameData::TRAMPOLINE_LAYER() || layer == GameData::BULLET_LAYER() ||
        layer == LayerMask::NameToLayer(kPelletLayer))
        return;

    ContactPoint2D contact = collision.GetContact(0);
    // The push follows the contact normal and grows with the impact: speed 10, multiplier 2 and
    // normal (0, 1) give (0, 20).
    Vector2 hitForce = contact.normal * speed * fallingVelocityMultipler;
    Ragdoll2D* ragdoll = CreateRagdoll(hitForce, Vector3{contact.point.x, contact.point.y, 0});
    // Only objects on the physical-object layer add this second push. The ragdoll is null if a
    // staged boss absorbed the hit.
    if (ragdoll && layer == GameData::PHYSICALOBJECT_LAYER())
        ragdoll->AddForce(hitForce * collisionHitForce * Time::fixedDeltaTime(),
                          ForceMode2D::Impulse);
    // Also when a staged boss absorbed the hit: the report is what moves it on.
    Report(layer == GameData::ENEMY_LAYER() ? DeathCause::OtherEnemy : DeathCause::OtherObject);
}

// Looks for ground 0.2 units below the position. The first step without any starts the falling
// animation and switches shooting off, and this method does not switch it on again.
void NPCEntity::FixedUpdate() {
    if (isDead) return;
    Vector2 at = transform()->position();
    if (Physics2D::Raycast(at, Vector2::down(), kGroundCheckDistance, groundCheckLayers)) return;
    if (animationsController) animationsController->PlayFallingAnim();
    if (shootingBehavior) shootingBehavior->SetEnabled(false);
}

void NPCEntity::Update() {
    if (isDead || !mainCamera) return;
    // Example: an orthographic size of 5 and an aspect of 2 give h = 7.5 and w = 15, so a body at
    // x = 16 is out. The box is centred on the world origin and does not follow a moving camera.
    float h = kScreenBoxScale * mainCamera->orthographicSize();
    float w = h * mainCamera->aspect();
    Vector3 at = transform()->position();
    if (std::fabs(at.x) <= w && std::fabs(at.y) <= h) return;
    // Reported before the ragdoll is made, unlike in the collision, blast and laser paths, so
    // listeners run while isDead is still false.
    Report(DeathCause::OutOfCamera);
    if (Ragdoll2D* ragdoll = CreateRagdoll(Vector2{}, at)) {
        ragdoll->EnableRagdoll();
        // It hangs where it left the screen.
        ragdoll->SetSimulationActive(false);
    }
}

void NPCEntity::OnExplosion(Vector2 explosionForce) {
    // Remembered first because CreateRagdoll changes isDead. A body that was already dead is still
    // pushed by the blast but not reported again.
    bool alive = !isDead;
    if (alive) CreateRagdoll(explosionForce, UpperPoint());
    auto* ragdoll = GetComponent<Ragdoll2D>();
    // A staged boss that absorbed the blast has no enabled ragdoll and gets no push.
    if (ragdoll && ragdoll->RagdollEnabled())
        ragdoll->AddForce(explosionForce * collisionHitForce * Time::fixedDeltaTime(),
                          ForceMode2D::Impulse);
    if (alive) Report(DeathCause::Explosion);
}

// The zero force lets the body drop without a push. The isDead test keeps a corpse in the beam
// from being reported again.
void NPCEntity::OnLaserEnter() {
    if (isDead) return;
    CreateRagdoll(Vector2{}, UpperPoint());
    Report(DeathCause::Laser);
}

// Takes the point first and the force second, the reverse of CreateRagdoll. The cause is
// OtherObject, whoever calls.
void NPCEntity::Kill(Vector2 hitPoint, Vector2 hitForce) {
    if (isDead) return;
    CreateRagdoll(hitForce, Vector3{hitPoint.x, hitPoint.y, 0});
    Report(DeathCause::OtherObject);
}

void NPCEntity::Reflect(TypeBuilder<NPCEntity>& b) {
    // isDead is registered along with the tuning values; a body for which it is already true skips
    // the collision, ground and screen checks.
    b.Field("enemyType", &NPCEntity::enemyType)
        .Field("collisionHitForce", &NPCEntity::collisionHitForce)
        .Field("killEnemyVelocityThreshold", &NPCEntity::killEnemyVelocityThreshold)
        .Field("fallingVelocityMultipler", &NPCEntity::fallingVelocityMultipler)
        .Field("hitParticlesID", &NPCEntity::hitParticlesID)
        .Field("bloodParticlesID", &NPCEntity::bloodParticlesID)
        .Field("groundCheckLayers", &NPCEntity::groundCheckLayers)
        .Field("bloodFountainParticles", &NPCEntity::bloodFountainParticles)
        .Field("onRagdollEnabled", &NPCEntity::onRagdollEnabled)
        .Field("isDead", &NPCEntity::isDead);
    b.Method("OnExplosion", &NPCEntity::OnExplosion)
        .Method("OnLaserEnter", &NPCEntity::OnLaserEnter)
        .Method("SpawnHitAnimation", &NPCEntity::SpawnHitAnimation);
}
