/*
 * Opens a wound on a bullet's entry or on a direct EnableWound call. Both ways meet in
 * EnableWound, where activeWound is picture and lock in one: once set, it blocks further wounds.
 * The blood is an extra that can be absent without affecting the picture.
 */
#include "content/enemies/EnemyWound.h"

#include "content/enemies/BloodPartcilesObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/framework/ListExtension.h"
#include "foundation/globals/GameData.h"

namespace {
// Long enough for every blood spray of the content.
constexpr float kBloodLife = 2;
}  // namespace

void EnemyWound::Awake() {
    // Pictures left enabled in the content would otherwise show before the body is hit.
    for (const Ref<SpriteRenderer>& wound : woundRenderers) {
        if (wound) wound->SetEnabled(false);
    }
}

void EnemyWound::OnTriggerEnter2D(Collider2D* other) {
    // reactOnBullet blocks only this path; a direct call to EnableWound still opens the wound.
    if (!other || other->gameObject()->layer() != GameData::BULLET_LAYER() || !reactOnBullet)
        return;
    EnableWound(true);
}

void EnemyWound::EnableWound(bool withParticles) {
    if (activeWound) return;
    activeWound = ListExtension::GetRandom(woundRenderers);
    // An empty pick leaves activeWound unset, so the next hit tries again; the flag keeps those
    // repeats from logging each time.
    if (!activeWound) {
        if (!reportedEmpty_)
            Log::Error("EnemyWound on '" + name() + "' has no wound pictures to show.");
        reportedEmpty_ = true;
        return;
    }
    activeWound->SetEnabled(true);
    if (!withParticles || !bloodPartcilesList) return;
    std::shared_ptr<Prefab> blood = bloodPartcilesList->GetRandomPrefab();
    if (!blood) {
        // Needs no flag against repeats, since activeWound is already set and later calls return
        // at the top.
        Log::Error("EnemyWound on '" + name() + "': its blood list is empty.");
        return;
    }
    if (GameObject* spray = Instantiate(blood, transform()->position(), 0)) {
        if (auto* particles = spray->GetComponentInChildren<ParticleSystem>())
            particles->Play(true);
        // The spray is removed after two seconds even if it holds no particle system.
        Object::Destroy(spray, kBloodLife);
    }
}

void EnemyWound::DisableWound() {
    if (activeWound) activeWound->SetEnabled(false);
}

void EnemyWound::Reflect(TypeBuilder<EnemyWound>& b) {
    b.Field("woundRenderers", &EnemyWound::woundRenderers)
        .Field("bloodPartcilesList", &EnemyWound::bloodPartcilesList)
        .Field("reactOnBullet", &EnemyWound::reactOnBullet);
    b.Method("EnableWound", &EnemyWound::EnableWound)
        .Method("DisableWound", &EnemyWound::DisableWound);
}
