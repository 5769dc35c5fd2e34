#pragma once
#include <memory>

#include "engine/core/Core.h"

class Prefab;

// A wall that bullets wear down: it breaks on the bullet that takes wallHealth to 0.
class DestructibleWall : public MonoBehaviour {
public:
    int wallHealth = 3;
    std::shared_ptr<Prefab> destructionParticles;

    void Awake() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    void DestroyWall();

    static void Reflect(TypeBuilder<DestructibleWall>& b);

private:
    void SetSortingOrder();
    bool destroyed_ = false;
};
