#pragma once
// Enemy bodies from the real templates, with every report of every body written down.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/npc/EnemyController.h"
#include "content/npc/NPCEntity.h"
#include "content/ragdoll/Ragdoll2D.h"
#include "content/ragdoll/RagdollBone.h"
#include "tests/content/ContentTestWorld.h"

class BodyTestWorld : public ContentTestWorld {
protected:
    struct Report {
        std::string body;
        DeathCause cause;
        bool operator==(const Report&) const = default;
    };

    // A template whose components are set up by configure before their creation callbacks
    // run, as content would set them.
    GameObject* SpawnConfigured(const std::string& templatePath, Vector2 at,
                                const std::function<void(GameObject*)>& configure) {
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        GameObject* go =
            Instantiate(Resources::Load<Prefab>(templatePath), Vector3(at), 0, holder->transform());
        if (go && configure) configure(go);
        holder->SetActive(true);
        return go;
    }

    // An enemy whose reports are recorded under its name.
    NPCEntity* Enemy(const std::string& name, Vector2 at,
                     const std::function<void(GameObject*)>& configure = {},
                     const std::string& templatePath = "Prefabs/Characters/Enemy") {
        GameObject* go = SpawnConfigured(templatePath, at, [&](GameObject* g) {
            g->SetName(name);
            if (configure) configure(g);
        });
        auto* entity = go ? go->GetComponent<NPCEntity>() : nullptr;
        if (!entity) return nullptr;
        entity->OnDeadlyCollision.Add([this, name](DeathCause cause) {
            reports.push_back({name, cause});
        });
        return entity;
    }

    static std::vector<Rigidbody2D*> BoneBodies(const NPCEntity* entity) {
        std::vector<Rigidbody2D*> bodies;
        for (const Ref<RagdollBone>& bone : entity->GetComponent<Ragdoll2D>()->ragdollBones) {
            if (Rigidbody2D* body = bone->Body()) bodies.push_back(body);
        }
        return bodies;
    }
    static float MeanBoneSpeed(const NPCEntity* entity) {
        std::vector<Rigidbody2D*> bodies = BoneBodies(entity);
        float sum = 0;
        for (Rigidbody2D* body : bodies) sum += body->velocity().magnitude();
        return bodies.empty() ? 0 : sum / static_cast<float>(bodies.size());
    }
    // Steps until the body reports or maxSteps have run; false when it never did.
    bool StepUntilReported(size_t count = 1, int maxSteps = 100) {
        for (int i = 0; i < maxSteps && reports.size() < count; ++i) Steps(1);
        return reports.size() >= count;
    }

    std::vector<Report> reports;
};
