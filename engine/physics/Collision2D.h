#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsValues2D.h"

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;
class ContactTracker2D;

// What a contact callback receives, seen from the receiving object: collider() is the other
// object's collider, otherCollider() the receiver's own. The pointers are valid during the
// callback; keep a Ref to hold on to any of them. The contact points are gathered on first
// use; a copy made during the callback keeps them.
class Collision2D {
public:
    Collision2D() = default;
    Collision2D(const Collision2D& other);
    Collision2D& operator=(const Collision2D& other);

    Collider2D* collider() const { return collider_; }
    Collider2D* otherCollider() const { return otherCollider_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_; }
    // The other body's object, or the other collider's when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;
    // The other body's velocity minus the receiver's, both as they were before the step's
    // solver ran.
    Vector2 relativeVelocity() const { return relativeVelocity_; }

    // No points on exit.
    int contactCount() const;
    // A default point for an index out of range.
    ContactPoint2D GetContact(int index) const;
    const std::vector<ContactPoint2D>& contacts() const;

private:
    friend class ContactTracker2D;
    void Materialize() const;

    Collider2D* collider_ = nullptr;
    Collider2D* otherCollider_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    Rigidbody2D* otherRigidbody_ = nullptr;
    Vector2 relativeVelocity_;
    const ContactTracker2D* source_ = nullptr;
    uint64_t generation_ = 0;
    uint32_t pair_ = 0;
    bool receiverIsA_ = false;
    bool entering_ = false;
    mutable bool filled_ = true;
    mutable std::vector<ContactPoint2D> contacts_;
};
