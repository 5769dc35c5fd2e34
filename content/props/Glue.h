#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "content/ragdoll/JointsAttacher.h"
#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class AudioSource;
class DistanceJoint2D;
class Prefab;
class Rigidbody2D;

// A sticky area: bodies that enter are held by joints, the hero by at most a few of his parts,
// which he leaves behind at every throw.
class Glue : public MonoBehaviour {
public:
    static constexpr int MAX_JOINTS = 3;
    static constexpr float COOLDOWN = 0.1f;
    static constexpr float MAX_JOINT_DISTANCE = 0.5f;
    static constexpr float DISTANCE_SCALE = 1.25f;
    static constexpr float kConnectedJointDistance = 0.25f;

    LayerMask playerLayer;
    LayerMask connectionLayer;
    std::vector<Ref<DistanceJoint2D>> playerJoints;
    std::vector<Ref<DistanceJoint2D>> connectedJoints;
    Ref<Rigidbody2D> localBody;
    // Level time of the hero's last throw; far in the past until he is thrown.
    float lastThrowTime = -1000;
    std::optional<JointsAttacher> playerJointsAttacher;
    std::optional<JointsAttacher> connectedJointsAttacher;
    std::shared_ptr<Prefab> particlesPrefab;
    Ref<AudioSource> glueSound;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCharacterThrowed();

    static void Reflect(TypeBuilder<Glue>& b);

private:
    void Splash(Rigidbody2D& body);
};
