/*
 * Takes an armoured enemy through its two stages: a bullet whose ray meets the suit strips it and
 * is bounced back, and a later bullet meets the bare body and kills. OnBulletHit picks the stage
 * from hasArmor, which Start sets and ThrowArmorOff clears. KillEnemy also goes through
 * ThrowArmorOff, so a death from another cause sheds the suit before the base class handles it.
 */
#include "content/enemies/ArmoredEnemy.h"

#include "content/enemies/EnemiesSkinsSetter.h"
#include "content/enemies/EnemySkin.h"
#include "content/enemies/EnemyTriggerCollider.h"
#include "content/npc/NPCEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"
#include "level/controller/GameController.h"

namespace {
void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void ArmoredEnemy::Start() {
    // The flag is false until this runs and is not among the reflected fields, so Start must set
    // it for the first bullet to meet armour.
    hasArmor = true;
    auto* setter = Object::FindObjectOfType<Skins::EnemiesSkinsSetter>();
    if (!setter) return;
    auto* controller = Object::FindObjectOfType<GameController>();
    // Without a controller the looks of world 1 are used.
    int world = controller ? controller->CurrentWorldId() : 1;
    for (Skins::EnemySkin* skin : GetComponentsInChildren<Skins::EnemySkin>(true))
        setter->SetEnemySkin(skin, world);
}

void ArmoredEnemy::OnBulletHit(Collider2D* bulletCollider) {
    if (!bulletCollider || !entity || entity->IsDead()) return;
    auto* bullet = bulletCollider->GetComponent<Rigidbody2D>();
    if (!bullet) return;
    // The ragdoll is made from the bullet's body here, and with hasArmor already false KillEnemy
    // goes straight to the base class.
    if (!hasArmor) {
        entity->CreateRagdoll(bullet);
        KillEnemy(DeathCause::Bullet);
        return;
    }
    Vector2 velocity = bullet->velocity();
    float step = Time::fixedDeltaTime();
    // The ray runs from one physics step behind the bullet to one step ahead. At speed 50 and a
    // step of 0.02 it starts 1 unit back and is 2 units long. If it meets nothing in triggerMask,
    // the suit stays on and the bullet keeps its course.
    RaycastHit2D hit =
        Physics2D::Raycast(bullet->position() - velocity * step, velocity.normalized(),
                           2 * velocity.magnitude() * step, triggerMask);
    if (!hit) return;
    bullet->SetVelocity(Vector2::Reflect(velocity, hit.normal));
    // Back to where it met the armour: a trigger notices a bullet a step after it came in, and
    // from inside the suit the bounced bullet would go on into the bare body.
    bullet->SetPosition(hit.point);
    SetActive(bigDude, false);
    SetActive(smallDude, true);
    entity->SpawnHitAnimation(bullet->position());
    ThrowArmorOff();
    if (Trigger_Big) Trigger_Big->gameObject()->SetActive(false);
    if (Trigger_Small) Trigger_Small->gameObject()->SetActive(true);
    if (GameActions::OnArmoredGuyUndressed) GameActions::OnArmoredGuyUndressed();
}

void ArmoredEnemy::ThrowArmorOff() {
    // Cleared first, so a KillEnemy that follows does not throw the pieces a second time.
    hasArmor = false;
    // The suit goes with its pieces, whatever took it off.
    SetActive(bigDude, false);
    SetActive(smallDude, true);
    if (suitTakedownSound) suitTakedownSound->Play();
    if (!armorParts) return;
    armorParts->SetActive(true);
    // Detached from the enemy, so the flying pieces no longer follow its transform.
    armorParts->transform()->SetParent(nullptr, true);
    Vector2 from = transform()->position();
    for (Rigidbody2D* piece : armorParts->GetComponentsInChildren<Rigidbody2D>()) {
        // Each piece is pushed straight away from the enemy's position with the same force,
        // whatever its distance.
        Vector2 away = (piece->position() - from).normalized();
        piece->AddForce(away * armorDecompositionForce, ForceMode2D::Force);
    }
}

void ArmoredEnemy::KillEnemy(DeathCause deathCause) {
    if (hasArmor) ThrowArmorOff();
    EnemyController::KillEnemy(deathCause);
}

void ArmoredEnemy::Reflect(TypeBuilder<ArmoredEnemy>& b) {
    b.Base<EnemyController>()
        .Field("bigDude", &ArmoredEnemy::bigDude)
        .Field("smallDude", &ArmoredEnemy::smallDude)
        .Field("armorParts", &ArmoredEnemy::armorParts)
        .Field("armorDecompositionForce", &ArmoredEnemy::armorDecompositionForce)
        .Field("triggerMask", &ArmoredEnemy::triggerMask)
        .Field("Trigger_Big", &ArmoredEnemy::Trigger_Big)
        .Field("Trigger_Small", &ArmoredEnemy::Trigger_Small)
        .Field("suitTakedownSound", &ArmoredEnemy::suitTakedownSound);
    b.Method("OnBulletHit", &ArmoredEnemy::OnBulletHit);
}
