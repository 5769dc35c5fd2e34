#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class AudioSource;
class Prefab;

// The breakable crate: a bullet, a spear or a hard enough contact breaks it, once.
class DestructibleBox : public MonoBehaviour {
public:
    Vector2 colliderEdge;
    float destroyVelocityThreshold = 10;
    std::shared_ptr<Prefab> destructionParticles;
    LayerMask obscureCollisionDestructionLayer;
    bool descructionEnabled = true;
    Ref<AudioSource> destroyBoxSound;

    void OnCollisionEnter2D(const Collision2D& collision) override;

    void EnableDestruction(bool enabled);
    // Breaks it now, whatever the switch says; the spear calls this and plays no sound.
    void DestroyBox();

    bool broken() const { return broken_; }

    static void Reflect(TypeBuilder<DestructibleBox>& b);

private:
    // Destroy waits for the end of the frame; several contacts of one step break it once.
    bool broken_ = false;
};
