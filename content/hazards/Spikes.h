#pragma once
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "content/ragdoll/JointsAttacher.h"
#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class BoxCollider2D;
class Collider2D;
class DistanceJoint2D;
class Prefab;
class Ragdoll2D;
class Rigidbody2D;
class SpriteRenderer;

// A spike strip. A living non-player body that enters its trigger dies; a loose ragdoll is
// pinned to connectBody (at most four joints per ragdoll) and bleeds on the spikes it lies on.
// Every physics step the danger box (overlapingCollider's bounds) signals the SpikesEffector of
// each body in it, once per collider.
class Spikes : public MonoBehaviour {
public:
    static constexpr float kMaxJointDistance = 0.75f;
    static constexpr float kJointDistanceScale = 1.5f;
    static constexpr int kMaxPinsPerRagdoll = 4;
    static constexpr float kBloodLife = 4;

    // Used while the strip is laid out in the editor.
    std::vector<std::shared_ptr<Prefab>> spritesPrefabs;
    int spikesCount = 0;
    float spikeOffset = 0.2f;
    // Each spike's first child holds its blood picture, hidden until a body is pinned on it.
    std::vector<Ref<SpriteRenderer>> spawnedSpikes;
    LayerMask enemiesLayer;
    Ref<Rigidbody2D> connectBody;
    std::optional<JointsAttacher> jointAttacher;
    // A ragdoll's instance id to the joints pinning it.
    std::unordered_map<int, std::vector<Ref<DistanceJoint2D>>> attachedOpponents;
    std::shared_ptr<Prefab> bloodParticlesPrefab;
    Ref<Collider2D> overlapingCollider;
    LayerMask overlapingLayer;
    std::array<Collider2D*, 5> overlapColliders{};

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<Spikes>& b);

private:
    void Pin(Ragdoll2D& ragdoll, Collider2D& collider);
};
