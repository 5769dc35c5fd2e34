#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class AudioSource;
class Prefab;
class Rigidbody2D;
class SpriteRenderer;

// The explosive crate. Set off by a bullet, a hard contact (while contacts may set it off) or
// its own receiver, it blows up once after its delay: every collider in the circle is pushed by
// explosionPower × its offset from the crate, so the push grows towards the rim.
class ExplosionBox : public MonoBehaviour {
public:
    Ref<Rigidbody2D> physicalBody;
    float explosionRadius = 2;
    float explosionPower = 5000;
    float explosionDelay = 0.1f;
    bool canExplodeByCollsion = false;
    float explodingVelocityThreshold = 3;
    bool exploding = false;
    Ref<SpriteRenderer> tntBox;
    Ref<SpriteRenderer> tntSign;
    Vector2 colliderEdge;
    bool drawGizmos = true;
    std::shared_ptr<Prefab> explosionPrefab;
    LayerMask explostionExclusionMask;
    Ref<AudioSource> explosionSound;

    void Awake() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    void SetOnCollisionExplosionState(bool state);
    // Stops the crate; the first call starts the blast, later ones only stop it again.
    void Explode(float delay);
    void ExplodeDelayed();
    // Editing aid: the box collider takes the sprite's size less colliderEdge.
    void AdjustColliderSizeToSpriteSize();

    static void Reflect(TypeBuilder<ExplosionBox>& b);

private:
    Routine Blast(float delay);
};
