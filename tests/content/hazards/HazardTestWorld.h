#pragma once
// Hazards from the real templates, enemy bodies whose reports are written down, and receivers
// that count what reaches them.
#include <string>

#include "content/hazards/LaserEffector.h"
#include "tests/content/npc/BodyTestWorld.h"

class HazardTestWorld : public BodyTestWorld {
protected:
    HazardTestWorld() { Physics2D::SetGravity({0, 0}); }

    // What reached one laser receiver.
    struct Hits {
        int plain = 0;
        int explosion = 0;
    };

    // A body with a box and a LaserEffector whose two events are counted in hits.
    Rigidbody2D* Receiver(const std::string& name, Vector2 at, Hits& hits,
                          Vector2 size = {0.5f, 0.5f}, const std::string& layer = "Enemy") {
        Rigidbody2D* body = Box(name, layer, at, size, RigidbodyType2D::Kinematic);
        auto* receiver = body->gameObject()->AddComponent<LaserEffector>();
        receiver->OnLaserEnterAction.AddListener([&hits] { ++hits.plain; });
        receiver->OnLaserExplosionAction.AddListener([&hits] { ++hits.explosion; });
        return body;
    }

    template <class T>
    T* SpawnHazard(const std::string& templatePath, Vector2 at, float rotation = 0) {
        GameObject* go = LevelWorld::Spawn(templatePath, Vector3(at), rotation);
        EXPECT_NE(go, nullptr) << templatePath;
        return go ? go->GetComponent<T>() : nullptr;
    }
};
