/*
 * Backs the value handed to collision callbacks, whose contact points are fetched from the tracker
 * on first read. Each reader of the points calls Materialize first, which asks the tracker at most
 * once, and a copy fills its source before taking the points over.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/Rigidbody2D.h"

Collision2D::Collision2D(const Collision2D& other) {
    *this = other;
}

Collision2D& Collision2D::operator=(const Collision2D& other) {
    if (this == &other) return *this;
    other.Materialize();
    collider_ = other.collider_;
    otherCollider_ = other.otherCollider_;
    rigidbody_ = other.rigidbody_;
    otherRigidbody_ = other.otherRigidbody_;
    relativeVelocity_ = other.relativeVelocity_;
    // The copy is cut off from the tracker: it owns its points and must not look up a pair slot
    // that may be reused later.
    source_ = nullptr;
    generation_ = 0;
    pair_ = 0;
    receiverIsA_ = other.receiverIsA_;
    entering_ = other.entering_;
    filled_ = true;
    contacts_ = other.contacts_;
    return *this;
}

GameObject* Collision2D::gameObject() const {
    if (rigidbody_) return rigidbody_->gameObject();
    return collider_ ? collider_->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

void Collision2D::Materialize() const {
    if (filled_) return;
    filled_ = true;
    // Once the dispatch that made this object has ended the generations differ, and the list stays
    // empty.
    if (source_ && source_->generation() == generation_) source_->FillContacts(*this, contacts_);
}

int Collision2D::contactCount() const {
    Materialize();
    return static_cast<int>(contacts_.size());
}

ContactPoint2D Collision2D::GetContact(int index) const {
    Materialize();
    if (index < 0 || index >= static_cast<int>(contacts_.size())) return {};
    return contacts_[static_cast<size_t>(index)];
}

const std::vector<ContactPoint2D>& Collision2D::contacts() const {
    Materialize();
    return contacts_;
}
