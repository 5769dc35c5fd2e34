#pragma once
#include <memory>
#include <vector>

#include "content/ropes/IConstrain.h"
#include "content/ropes/Particle.h"
#include "engine/core/Core.h"

class Rigidbody2D;

namespace QuorbelRope {

// A mass-spring rope that integrates itself every physics step, apart from the physics
// engine's joints: a chain of particles, the free ones on Body objects and the tied ends on
// BodyRigid objects, one child object each (spawnedObjects, recorded by CreateRope).
//
// The springs are stiff: at the defaults one sub-step a physics step diverges within two steps,
// while 12 sub-steps or more settle, so content sets iterations. A rope whose motion stops being
// finite logs once and stands still for good; nothing that is not finite reaches a body.
class DynamicRope : public MonoBehaviour {
public:
    float particleSize = 0.2f;  // a particle's radius; two make the spacing
    float particleMass = 0.1f;  // every free particle's mass
    float ropeLength = 0;       // the length of a rope with one free end
    float springConstant = 10000;
    float frictionConstant = 0.02f;
    float airFriction = 0.05f;
    int iterations = 1;  // sub-steps per physics step; below 1 counts as 1
    std::vector<std::unique_ptr<Particle>> particles;
    std::vector<Ref<GameObject>> spawnedObjects;
    Ref<Rigidbody2D> upperConnect;
    Ref<Rigidbody2D> lowerConnect;
    std::vector<std::unique_ptr<IConstrain>> constrains;

    const std::vector<std::unique_ptr<Particle>>& Particles() const { return particles; }
    // A new chain from from (required) to to, or hanging ropeLength below from. A chain too
    // short for a free particle joins the tied ends directly.
    void CreateRope(Rigidbody2D* from, Rigidbody2D* to);
    void CreateTestRope();
    void ClearRope();
    bool stopped() const { return stopped_; }

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(TypeBuilder<DynamicRope>& b);

private:
    void BuildChain();
    Particle& Append(IBody* body, float springLength);
    GameObject* SpawnTie(Rigidbody2D* body);
    void LetGoOfLostBodies();
    void SubStep(float h, Vector2 gravity);
    bool Diverged() const;

    bool stopped_ = false;
    bool warnedIterations_ = false;
};

}  // namespace QuorbelRope
