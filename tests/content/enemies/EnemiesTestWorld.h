#pragma once
// The enemy kinds, hostages and referee on their real templates, standing on a ground at y 0
// under the main camera, with every death and feat the event hub hears written down.
#include <string>
#include <utility>
#include <vector>

#include "content/projectiles/BulletBehaviour.h"
#include "engine/anim/Animator.h"
#include "foundation/events/GameActions.h"
#include "tests/content/npc/BodyTestWorld.h"

class EnemiesTestWorld : public BodyTestWorld {
protected:
    struct Death {
        std::string enemy;
        DeathCause cause;
        bool operator==(const Death&) const = default;
    };

    EnemiesTestWorld() {
        MainCamera();
        Ground(0);
        GameActions::OnEnemySpawned.Add(
            [this](EnemyController* e) { spawned.push_back(e->name()); });
        GameActions::OnSpecificEnemyDie.Add([this](EnemyController* e) {
            dying.push_back(e->name());
            feats += "K";
        });
        GameActions::OnEnemyDeath.Register([this](DeathCause cause) {
            if (!dying.empty()) deaths.push_back({dying.back(), cause});
        });
        GameActions::OnEnemyHeadshot.Add([this] { feats += "H"; });
        GameActions::OnArmoredGuyUndressed.Add([this] { feats += "U"; });
        GameActions::OnCoachBoardHit.Add([this] { feats += "C"; });
        GameActions::OnJudgeHitWithBall.Add([this] { feats += "J"; });
        GameActions::OnHostageDie.Register([this] { feats += "D"; });
    }

    // A character of Prefabs/Characters/<kind> (Enemies/StandardEnemy, Hostages/Hostage),
    // named; configure runs before its creation callbacks.
    GameObject* Character(const std::string& kind, const std::string& name, Vector2 at,
                          const std::function<void(GameObject*)>& configure = {}) {
        GameObject* go = SpawnConfigured("Prefabs/Characters/" + kind, at, [&](GameObject* g) {
            g->SetName(name);
            if (configure) configure(g);
        });
        EXPECT_NE(go, nullptr) << kind;
        return go;
    }

    // A hero bullet from at along a unit direction: 25 units a second.
    BulletBehaviour* Fire(Vector2 at, Vector2 direction) {
        GameObject* go = Spawn("Prefabs/Projectiles/Bullet", at);
        auto* bullet = go->GetComponent<BulletBehaviour>();
        bullet->Shoot(Vector3(direction));
        return bullet;
    }

    static bool Dead(GameObject* character) {
        auto* ragdoll = character->GetComponent<Ragdoll2D>();
        return ragdoll && ragdoll->RagdollEnabled();
    }
    static Transform* Part(GameObject* character, const std::string& path) {
        Transform* t = character->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    // The state playing, or the one being blended in.
    static std::string StateOf(GameObject* character) {
        auto* animator = character->GetComponent<Animator>();
        if (!animator) return {};
        if (animator->IsInTransition()) return animator->GetNextAnimatorStateInfo().name;
        return animator->GetCurrentAnimatorStateInfo().name;
    }

    std::vector<std::string> spawned;
    std::vector<std::string> dying;
    std::vector<Death> deaths;
    // One letter per event, in order: K a kill, H a headshot, U armour off, C the coach's board,
    // J a referee or hostage shot, D a hostage or referee death.
    std::string feats;
};
