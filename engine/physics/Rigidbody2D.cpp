/*
 * Keeps a Box2D body in line with the component's settings and its object's transform. EnsureBody
 * creates the body from the stored fields; after that, setters for those settings store the value
 * and pass it on when a body exists, so they also work before there is one. Mass and freeze joints
 * are derived state, rebuilt by ApplyMass and ApplyConstraints whenever something they depend on
 * changes. Calls that read or change motion settle pending shapes and masses first. Disabling
 * keeps the body but switches it off; destroying the component releases its colliders before the
 * body goes.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/data/Reflect.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {

b2BodyType ToBodyType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // The stored world pointer is used only if that world is still the running one. The colliders
    // are walked through a copy, so changes to colliders_ during Detach cannot upset the loop.
    if (body_ && world_ && world_ == PhysicsWorld2D::Find()) {
        for (Collider2D* c : std::vector<Collider2D*>(colliders_)) c->Detach();
        DestroyBody();
    }
}

bool Rigidbody2D::InWorld() const {
    return simulated_ && enabled() && !IsDestroyRequested() && gameObject() &&
           gameObject()->activeInHierarchy();
}

// Returns the existing body or creates it on first use; null when there is no physics world, so
// callers must check.
b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    if (!world_) world_ = PhysicsWorld2D::Find();
    if (!world_) {
        // Shared by all instances, so a scene full of bodies logs the warning once.
        static bool warned = false;
        if (!warned)
            Log::Warning("Rigidbody2D on '" + gameObject()->name() +
                         "' has no physics world: physics is not installed.");
        warned = true;
        return nullptr;
    }
    transform_ = transform();
    Vector3 p = transform_->position();
    b2BodyDef def;
    def.type = ToBodyType(bodyType_);
    def.position = {p.x, p.y};
    def.angle = transform_->eulerAngles().z * Mathf::Deg2Rad;
    def.gravityScale = gravityScale_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.fixedRotation = freezeRotation();
    // A body that should not take part is still created, but disabled; ApplyEnabled switches it on
    // later.
    def.enabled = InWorld();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->world().CreateBody(&def);
    // The body starts at the object's pose, so that pose and the transform's stamp are recorded as
    // already synced.
    lastPosition_ = {p.x, p.y};
    lastAngle_ = def.angle;
    syncedStamp_ = transform_->changeStamp();
    preVelocity_ = {};
    world_->AddBody(*this);
    // The world's count covers existing kinematic bodies only. DestroyBody and SetBodyType make
    // the matching changes, and a missed one would leave it wrong for good.
    if (bodyType_ == RigidbodyType2D::Kinematic) world_->AdjustKinematicCount(1);
    ApplyMass();
    ApplyConstraints();
    return body_;
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    b2World& w = world_->world();
    // Box2D destroys a body's joints along with it, which would leave freezeJoint_ dangling, so
    // the joint goes first.
    if (freezeJoint_) {
        w.DestroyJoint(freezeJoint_);
        freezeJoint_ = nullptr;
    }
    world_->RemoveBody(*this);
    world_->RemoveMove(*this);
    world_->DropMass(*this);
    if (bodyType_ == RigidbodyType2D::Kinematic) world_->AdjustKinematicCount(-1);
    b2Body* body = body_;
    // Box2D can report ended contacts from inside DestroyBody; by then this component no longer
    // offers the dying body.
    body_ = nullptr;
    w.DestroyBody(body);
}

void Rigidbody2D::OnEnable() {
    if (!EnsureBody()) return;
    ApplyEnabled();
    // Colliders below that joined an ancestor's body or stood alone now belong here.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>()) {
        // Only attached colliders that belong to another body, or to none, and whose search now
        // ends here are moved.
        if (c->attached_ && c->body_ != this && c->FindAttachBody() == this) c->Reattach();
    }
}

void Rigidbody2D::OnDisable() {
    ApplyEnabled();
}

void Rigidbody2D::OnDestroy() {
    // Runs while the body still exists, since the colliders have to leave it. All of them detach
    // before the first attaches elsewhere, and the copy keeps the list intact while colliders_
    // empties.
    if (!body_) return;
    // The colliders this body held move to the next body up, or stand alone.
    std::vector<Collider2D*> held = colliders_;
    for (Collider2D* c : held) c->Detach();
    for (Collider2D* c : held) {
        if (c->isActiveAndEnabled() && !c->IsDestroyRequested()) c->Attach();
    }
    DestroyBody();
}

void Rigidbody2D::Settle() const {
    if (world_) world_->BuildPending();
}

void Rigidbody2D::ApplyEnabled() {
    if (body_) body_->SetEnabled(InWorld());
}

// Box2D derives mass from the fixtures' densities; this scales the result to mass_ and keeps the
// centre of mass. Fixtures totalling mass 4 with inertia 2 become mass 1 with inertia 0.5.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts from the fixtures' own values again, so repeated calls do not scale an already scaled
    // result.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0) {
        md.I *= mass_ / md.mass;
    } else {
        // Without fixtures that have mass there is no shape to take inertia from. The body still
        // gets mass_, but zero inertia means torque cannot turn it.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

// Frozen axes hold the body on a line (or a point) of the world with a joint to the ground,
// so the solver keeps them; Box2D only knows fixed rotation.
void Rigidbody2D::ApplyConstraints() {
    if (!body_) return;
    b2World& w = world_->world();
    // The joint's anchor is fixed when it is made, so it is rebuilt at the current position rather
    // than adjusted. This also clears it when no axis is frozen any more.
    if (freezeJoint_) {
        w.DestroyJoint(freezeJoint_);
        freezeJoint_ = nullptr;
    }
    bool fixed = freezeRotation();
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);
        // SetFixedRotation makes Box2D recompute the mass from the fixtures, which would lose
        // mass_.
        ApplyMass();
    }
    bool fx = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    // Joints do not move static or kinematic bodies, so those get none.
    if ((!fx && !fy) || body_->GetType() != b2_dynamicBody) return;
    b2Body* ground = world_->groundBody();
    b2Vec2 at = body_->GetPosition();
    // Pins the body's position but leaves it free to turn; rotation is frozen separately through
    // the fixed rotation flag.
    if (fx && fy) {
        b2RevoluteJointDef def;
        def.Initialize(ground, body_, at);
        freezeJoint_ = w.CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        // The axis is the direction that stays free: freezing X gives (0, 1), so the body slides
        // vertically. A wheel joint, unlike a prismatic one, also leaves rotation free.
        def.Initialize(ground, body_, at, fx ? b2Vec2(0, 1) : b2Vec2(1, 0));
        freezeJoint_ = w.CreateJoint(&def);
    }
}

void Rigidbody2D::SyncFromTransform() {
    Vector3 p = transform_->position();
    float angle = transform_->eulerAngles().z * Mathf::Deg2Rad;
    const b2Vec2& at = body_->GetPosition();
    // Only a real difference teleports the body, so a transform change that ends at the same pose
    // does not wake it.
    if (at.x != p.x || at.y != p.y || body_->GetAngle() != angle) {
        body_->SetTransform({p.x, p.y}, angle);
        body_->SetAwake(true);
        // The old joint would pull the body back to the line or point it was made for.
        if (freezeJoint_) ApplyConstraints();
    }
    lastPosition_ = {p.x, p.y};
    lastAngle_ = angle;
    syncedStamp_ = transform_->changeStamp();
    // A scale change reshapes the colliders on this object.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        // Colliders on other objects are left out here; the world tracks those itself.
        if (c->gameObject() == gameObject()) c->SyncPose();
    }
}

void Rigidbody2D::AddCollider(Collider2D* c) {
    // Called once per attachment (Collider2D::Attach checks), so no search of the list.
    colliders_.push_back(c);
}

void Rigidbody2D::RemoveCollider(Collider2D* c) {
    std::erase(colliders_, c);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    // Compares the old type with the new, so it must run before bodyType_ changes. Without a body
    // nothing has been counted yet; EnsureBody does that later.
    if (body_) {
        if (bodyType_ == RigidbodyType2D::Kinematic) world_->AdjustKinematicCount(-1);
        if (type == RigidbodyType2D::Kinematic) world_->AdjustKinematicCount(1);
    }
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToBodyType(type));
    // Changing the type resets Box2D's mass data, and the freeze joint exists only on dynamic
    // bodies, so both are redone.
    ApplyMass();
    ApplyConstraints();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    ApplyEnabled();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body would otherwise hang in place under its new gravity.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetMass(float mass) {
    // Box2D replaces a mass of zero or less with 1, so a tiny positive minimum keeps very light
    // bodies light.
    mass_ = std::max(mass, 0.0001f);
    ApplyMass();
}

float Rigidbody2D::inertia() const {
    Settle();
    return body_ ? body_->GetInertia() : 0;
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    ApplyConstraints();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Unfreezing keeps just the FreezePosition bits.
    SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                          : constraints_ & RigidbodyConstraints2D::FreezePosition);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::velocity() const {
    Settle();
    return body_ ? FromB2(body_->GetLinearVelocity()) : Vector2{};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    // Applying a mass can shift the centre of mass, and Box2D then adjusts the velocity of a
    // spinning body. Settling first keeps that from altering the value set here.
    Settle();
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    Settle();
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    Settle();
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    return transform() ? Vector2(transform()->position()) : Vector2{};
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return transform() ? transform()->eulerAngles().z : 0;
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!body_) return;
    body_->SetTransform(ToB2(p), body_->GetAngle());
    body_->SetAwake(true);
    // Moves the freeze joint's anchor along, or the solver would drag the body back.
    if (freezeJoint_) ApplyConstraints();
    // Bodies that never step write their object now; the others after the step.
    if (!body_->IsEnabled() || body_->GetType() == b2_staticBody) {
        transform_->SetWorldPoseFromPhysics(p, body_->GetAngle() * Mathf::Rad2Deg);
        lastPosition_ = p;
    }
    // Marks the transform as seen, so an earlier move of the object does not override the position
    // set here.
    syncedStamp_ = transform_->changeStamp();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body_) return;
    // The body turns about its own position, where the freeze joint is anchored, so that joint
    // needs no rebuild.
    body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
    body_->SetAwake(true);
    if (!body_->IsEnabled() || body_->GetType() == b2_staticBody) {
        transform_->SetWorldPoseFromPhysics(FromB2(body_->GetPosition()), degrees);
        lastAngle_ = degrees * Mathf::Deg2Rad;
    }
    syncedStamp_ = transform_->changeStamp();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    Settle();
    return body_ ? FromB2(body_->GetWorldCenter()) : position();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // An impulse is divided by the mass at once, so the mass must be current: 2 on a mass of 4
    // adds 0.5 to the velocity. Forces on a disabled body are dropped, not kept for its return.
    Settle();
    if (!body_ || !body_->IsEnabled()) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    // The lever arm runs from the centre of mass, so pending shapes must be built first. A force
    // of (0, 3) applied 2 to the right of the centre adds a torque of 6.
    Settle();
    if (!body_ || !body_->IsEnabled()) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    } else {
        body_->ApplyForce(ToB2(force), ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    Settle();
    if (!body_ || !body_->IsEnabled()) return;
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
    } else {
        body_->ApplyTorque(torque, true);
    }
}

// Only records the target and registers with the world, which does the moving at the step. A later
// call before then replaces the target.
void Rigidbody2D::MovePosition(Vector2 position) {
    if (!body_) return;
    moveTarget_ = position;
    moving_ = true;
    world_->AddMove(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_) return;
    rotateTarget_ = degrees * Mathf::Deg2Rad;
    // Kept apart from moving_, so a position and a rotation target can be set for the same step.
    rotating_ = true;
    world_->AddMove(*this);
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

ColliderDistance2D Rigidbody2D::Distance(const Collider2D* collider) const {
    ColliderDistance2D best;
    for (const Collider2D* c : colliders_) {
        ColliderDistance2D d = Physics2D::Distance(c, collider);
        // The first valid result is taken whatever its distance; later ones must be strictly
        // closer, so a tie keeps the earlier collider.
        if (d.isValid && (!best.isValid || d.distance < best.distance)) best = d;
    }
    return best;
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& b) {
    // These are the settings EnsureBody and ApplyMass read; the body pointer, sync stamps and
    // pending moves are runtime state and are not registered.
    b.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("simulated", &Rigidbody2D::simulated_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("constraints", &Rigidbody2D::constraints_)
        .Field("collisionDetectionMode", &Rigidbody2D::collisionDetection_)
        .Method("SetGravityScale", &Rigidbody2D::SetGravityScale);
}
