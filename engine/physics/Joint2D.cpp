/*
 * Manages the life of a Box2D joint behind a component. Setting changes and OnEnable go through
 * Rebuild, which just marks the joint dirty in the physics world; Build later drops the old joint,
 * checks both bodies and has the derived class's Create make a new one. ShouldBreak compares the
 * reactions with the limits, and Break tears the joint down and notifies the object. Whenever the
 * Box2D joint is dropped for good, the component also leaves the world's lists, so that the world
 * keeps no pointer to it.
 */
#include "engine/physics/Joint2D.h"

#include <any>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

Joint2D::~Joint2D() {
    // The world may be gone before this component, so world_ is used only if it is still the
    // running one.
    if (world_ && world_ == PhysicsWorld2D::Find()) {
        DestroyJoint();
        world_->RemoveJoint(*this);
    }
}

void Joint2D::Reflect(TypeBuilder<Joint2D>& b) {
    b.Field("enableCollision", &Joint2D::enableCollision_)
        .Field("breakForce", &Joint2D::breakForce_)
        .Field("breakTorque", &Joint2D::breakTorque_);
    // Through the setter, so that re-targeting a live joint rebuilds it. A template's joint is
    // built at the first step after it wakes, when its reference already names the body.
    FieldInfo f;
    f.name = "connectedBody";
    f.type = typeid(Ref<Rigidbody2D>);
    f.read = [](void* obj, const ordered_json& v, FieldReadContext& ctx) {
        auto* joint = static_cast<Joint2D*>(obj);
        // The read works on a copy and calls the setter on success, so a failed read leaves the
        // connection alone and queues nothing.
        Ref<Rigidbody2D> body = joint->connectedBody_;
        if (FieldCodec<Ref<Rigidbody2D>>::Read(body, v, ctx)) joint->SetConnectedBody(body.get());
    };
    f.write = [](const void* obj, ordered_json& out) {
        FieldCodec<Ref<Rigidbody2D>>::Write(static_cast<const Joint2D*>(obj)->connectedBody_, out);
    };
    f.address = [](void* obj) -> void* { return &static_cast<Joint2D*>(obj)->connectedBody_; };
    b.info().fields.push_back(std::move(f));
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Rebuild();
}

Vector2 Joint2D::reactionForce() const {
    if (!joint_ || !world_) return {};
    // Box2D keeps impulses and needs the inverse step to turn them into forces: an impulse of 0.2
    // over a 0.02 s step is 0.2 * 50 = 10.
    return FromB2(joint_->GetReactionForce(1.0f / world_->fixedDeltaTime()));
}

float Joint2D::reactionTorque() const {
    if (!joint_ || !world_) return 0;
    return joint_->GetReactionTorque(1.0f / world_->fixedDeltaTime());
}

void Joint2D::OnEnable() {
    Rebuild();
}

void Joint2D::OnDisable() {
    DestroyJoint();
    if (world_) world_->RemoveJoint(*this);
}

void Joint2D::OnDestroy() {
    DestroyJoint();
    if (world_) world_->RemoveJoint(*this);
}

void Joint2D::Rebuild() {
    // A disabled joint is not queued; OnEnable does that when it comes back.
    if (!isActiveAndEnabled() || IsDestroyRequested()) return;
    if (!world_) world_ = PhysicsWorld2D::Find();
    if (world_) world_->MarkJointDirty(*this);
}

void Joint2D::DestroyJoint() {
    if (!joint_) return;
    // The member is cleared before Box2D frees the joint, so it does not point at freed memory.
    b2Joint* j = joint_;
    joint_ = nullptr;
    world_->world().DestroyJoint(j);
}

void Joint2D::Build() {
    // Starting from a clean slate means that each early return below leaves the joint unbuilt and
    // unlisted.
    DestroyJoint();
    world_->RemoveJoint(*this);
    if (!isActiveAndEnabled() || IsDestroyRequested()) return;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (own && own->IsDestroyRequested()) own = nullptr;
    b2Body* body = own ? own->EnsureBody() : nullptr;
    if (!body) {
        // warned_ keeps repeated builds from logging again, and the own-body error below shares
        // it.
        if (!warned_)
            Log::Error("A joint on '" + gameObject()->name() +
                       "' needs a Rigidbody2D on its object.");
        warned_ = true;
        return;
    }
    Rigidbody2D* connected = connectedBody_.get();
    // A connected body that is being destroyed counts as none, which ties the joint to the world's
    // ground body.
    if (connected && connected->IsDestroyRequested()) connected = nullptr;
    if (connected == own) {
        if (!warned_)
            Log::Error("A joint on '" + gameObject()->name() + "' is connected to its own body.");
        warned_ = true;
        return;
    }
    b2Body* other = connected ? connected->EnsureBody() : world_->groundBody();
    if (!other) return;
    joint_ = Create(world_->world(), other, body);
    if (!joint_) return;
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    world_->AddBuiltJoint(*this);
}

bool Joint2D::ShouldBreak(float invDt) const {
    if (!joint_) return false;
    // An infinite limit, the default, skips the comparison. The test is strict, so a force equal
    // to breakForce still holds.
    if (std::isfinite(breakForce_) && joint_->GetReactionForce(invDt).Length() > breakForce_)
        return true;
    return std::isfinite(breakTorque_) &&
           std::fabs(joint_->GetReactionTorque(invDt)) > breakTorque_;
}

void Joint2D::Break() {
    if (!joint_) return;
    // The Box2D joint goes first and the component last: receivers of the message get a valid
    // component whose built() is already false.
    DestroyJoint();
    world_->RemoveJoint(*this);
    gameObject()->SendMessage("OnJointBreak2D", std::any(static_cast<Joint2D*>(this)), false);
    Object::Destroy(this);
}
