#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"

class BloodPartcilesObject;
class SpriteRenderer;

// A place on the body that a bullet can wound: on a trigger box of a bone, it shows one of its
// wound pictures, at most once per body, with a spray of blood.
class EnemyWound : public MonoBehaviour {
public:
    std::vector<Ref<SpriteRenderer>> woundRenderers;           // hidden at first
    std::shared_ptr<BloodPartcilesObject> bloodPartcilesList;  // optional
    bool reactOnBullet = true;
    Ref<SpriteRenderer> activeWound;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // Nothing once a wound has opened, shown or hidden since.
    void EnableWound(bool withParticles);
    // Hides the wound; it stays remembered, so it does not open again.
    void DisableWound();

    static void Reflect(TypeBuilder<EnemyWound>& b);

private:
    bool reportedEmpty_ = false;
};
