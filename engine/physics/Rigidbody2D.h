#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsValues2D.h"

class b2Body;
class b2Joint;
class Collider2D;
class PhysicsWorld2D;

// A Box2D body for its object. The body lives in world space whatever the hierarchy: code that
// moves the object (or a parent) teleports the body before the next step, and after the step
// the object takes the body's pose. The mass is the one set here (1 by default), spread over
// the attached colliders' areas. Angles are degrees, angular velocity degrees per second.
// An inactive object, a disabled component or simulated off takes the body out of the world.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // True makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float inertia() const;
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const {
        return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);
    // Continuous also keeps a fast body from passing through other dynamic bodies; against
    // static ones every body is continuous.
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's pose; the object follows after the next step.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 worldCenterOfMass() const;

    // Force: applied through the next step. Impulse: changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    // Box2D's units: an impulse of 1 changes the angular velocity by 1/inertia radians/s.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body there during the next step, with the velocity that takes it there, so it
    // pushes what it meets; the velocity is restored afterwards. Made for kinematic bodies.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();
    // Closest points between this body's colliders and another collider.
    ColliderDistance2D Distance(const Collider2D* collider) const;
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Rigidbody2D>& b);

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    friend class ContactTracker2D;
    friend class Joint2D;
    friend class Effector2D;
    friend class AreaEffector2D;
    friend class PointEffector2D;

    b2Body* EnsureBody();
    void DestroyBody();
    void ApplyMass();
    void ApplyConstraints();
    void ApplyEnabled();
    void SyncFromTransform();
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    bool InWorld() const;
    // Builds the colliders' shapes and the mass still waiting before the body is read or pushed.
    void Settle() const;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;

    PhysicsWorld2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    b2Joint* freezeJoint_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<Collider2D*> colliders_;
    int bodyIndex_ = -1;
    int moveIndex_ = -1;
    int massIndex_ = -1;  // in the world's list of masses waiting to be applied
    uint64_t syncedStamp_ = 0;
    Vector2 lastPosition_;
    float lastAngle_ = 0;  // radians, as written to the transform
    Vector2 preVelocity_;
    bool moving_ = false;
    bool rotating_ = false;
    Vector2 moveTarget_;
    float rotateTarget_ = 0;  // radians
    Vector2 savedVelocity_;
    float savedAngularVelocity_ = 0;
    uint64_t effectorStamp_ = 0;
};
