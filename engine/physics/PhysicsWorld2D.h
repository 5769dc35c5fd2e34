#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/Physics2DSettings.h"

class b2Body;
class b2World;
class Collider2D;
class Effector2D;
class Joint2D;
class Rigidbody2D;

// The engine module that owns the Box2D world. Each fixed step, after the physics-step
// callbacks: bodies that code moved are teleported, joints waiting to be built are built,
// kinematic moves and effectors are applied; the world steps; objects take their bodies'
// poses, joints past their break force break, and the buffered contacts and triggers are
// dispatched. Physics components find it through the running engine.
class PhysicsWorld2D : public EngineModule {
public:
    explicit PhysicsWorld2D(EngineCore& engine, Physics2DSettings settings = {});
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The running engine's world, or null.
    static PhysicsWorld2D* Find();

    void OnFixedStep() override;

    b2World& world() { return *world_; }
    const b2World& world() const { return *world_; }
    // A body without fixtures at the origin, for joints tied to the world.
    b2Body* groundBody() const { return ground_; }
    const Physics2DSettings& settings() const { return settings_; }
    ContactTracker2D& contacts() { return tracker_; }
    float fixedDeltaTime() const { return dt_; }

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    bool LayersCollide(int a, int b) const;
    // Existing contacts between the two layers end at the next step.
    void SetLayerCollision(int a, int b, bool collide);
    uint32_t LayerCollisionMask(int layer) const;

    // Internal: the physics components keep their entries here.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddMove(Rigidbody2D& body);
    void RemoveMove(Rigidbody2D& body);
    void AddTracked(Collider2D& collider);
    void RemoveTracked(Collider2D& collider);
    void AddTrigger(Collider2D& collider);
    void RemoveTrigger(Collider2D& collider);
    void MarkJointDirty(Joint2D& joint);
    void AddBuiltJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    void AddEffector(Effector2D& effector);
    void RemoveEffector(Effector2D& effector);
    void AdjustKinematicCount(int delta) { kinematicBodies_ += delta; }
    // Shapes and masses are (re)built once, late: before the step and before anything reads
    // them (queries, bounds, body velocities), however many setters ran in between.
    void QueueShape(Collider2D& collider);
    void DropShape(Collider2D& collider);
    void QueueMass(Rigidbody2D& body);
    void DropMass(Rigidbody2D& body);
    void BuildPending();

private:
    class Callbacks;
    void PreStep();
    void PostStep();
    void WriteBack();
    void CheckJointBreaks();

    EngineCore& engine_;
    Physics2DSettings settings_;
    float dt_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Callbacks> callbacks_;
    b2Body* ground_ = nullptr;
    ContactTracker2D tracker_;

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> moves_;
    std::vector<Collider2D*> tracked_;  // own static bodies and colliders off their body's object
    std::vector<Collider2D*> triggers_;
    std::vector<Joint2D*> dirtyJoints_;
    std::vector<Joint2D*> joints_;
    std::vector<Effector2D*> effectors_;
    std::vector<Collider2D*> resync_;
    // In the order queued; a dropped entry leaves a null.
    std::vector<Collider2D*> pendingShapes_, building_;
    std::vector<Rigidbody2D*> pendingMasses_;
    std::vector<Ref<Joint2D>> broken_;
    int kinematicBodies_ = 0;
    uint64_t stepStamp_ = 0;
};
