#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Action.h"

// Tells a part of the rock boss when the hero touches it or leaves its zone.
class BossRockCollDetector : public MonoBehaviour {
public:
    Action<> OnPlayerHit;
    Action<> OnPlayerLeft;

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    static bool IsPlayer(const GameObject* go);

    static void Reflect(TypeBuilder<BossRockCollDetector>& b);
};
