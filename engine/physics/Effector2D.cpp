/*
 * Registers an effector with the physics world while it is enabled, and has Apply pass the dynamic
 * bodies touching its object's trigger colliders to ApplyTo.
 */
#include "engine/physics/Effector2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

Effector2D::~Effector2D() {
    // The stored world may be gone by now, so it is used only if it is still the current one.
    if (world_ && world_ == PhysicsWorld2D::Find()) world_->RemoveEffector(*this);
}

void Effector2D::OnEnable() {
    if (!world_) world_ = PhysicsWorld2D::Find();
    if (world_) world_->AddEffector(*this);
}

void Effector2D::OnDisable() {
    if (world_) world_->RemoveEffector(*this);
}

void Effector2D::Apply(float dt, uint64_t stamp) {
    PhysicsWorld2D& world = *world_;
    for (const auto& component : gameObject()->components()) {
        auto* area = dynamic_cast<Collider2D*>(component.get());
        if (!area || !area->isTrigger() || !area->HasShapes() || !area->enabled()) continue;
        world.contacts().ForEachTouching(*area, [&](Collider2D* other) {
            Rigidbody2D* rb = other->attachedRigidbody();
            // A body with three colliders in the area is acted on once: the first sets its stamp
            // and the others find it equal. A repeated stamp would skip bodies already reached.
            if (other->isTrigger() || !rb || rb->effectorStamp_ == stamp) return;
            const b2Body* b = rb->body_;
            if (!b || !b->IsEnabled() || b->GetType() != b2_dynamicBody) return;
            rb->effectorStamp_ = stamp;
            ApplyTo(*rb, dt);
        });
    }
}
