/*
 * Owns the Box2D world and keeps it in step with the engine's components. Each fixed step carries
 * transform changes, queued shapes, joints and moves into Box2D, advances the simulation, writes
 * the poses back, and then handles joint breaks and contact events. Components sit in lists of raw
 * pointers and store their own position in each, with -1 for absent, so they must be removed
 * before they die. Change stamps tell a transform moved by other code from one that physics wrote
 * itself.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

template <class T>
void Insert(std::vector<T*>& list, T* item, int& index) {
    // The stored index doubles as the membership flag, so adding an item twice has no effect.
    if (index >= 0) return;
    index = static_cast<int>(list.size());
    list.push_back(item);
}

// Swap-and-pop; indexOf gives the index field of an element.
template <class T, class IndexOf>
void Erase(std::vector<T*>& list, int& index, IndexOf indexOf) {
    // Constant time, but the order changes: erasing B from [A, B, C] gives [A, C], with C's index
    // set to 1.
    if (index < 0) return;
    int i = index;
    T* last = list.back();
    list[static_cast<size_t>(i)] = last;
    indexOf(*last) = i;
    list.pop_back();
    // Must come last: when the item is itself the last element, the line that sets the moved
    // element's index writes to this same field.
    index = -1;
}

// Leaves a null in place, so that the list keeps its order.
template <class T>
void Forget(std::vector<T*>& list, int& index) {
    // Other items keep their indices, and whoever walks the list must skip the nulls until it is
    // cleared.
    if (index < 0) return;
    list[static_cast<size_t>(index)] = nullptr;
    index = -1;
}

}  // namespace

// Receives Box2D's events and passes them to the world and its contact tracker. Box2D keeps only
// raw pointers to its listeners, so this object has to live as long as they are installed.
class PhysicsWorld2D::Callbacks : public b2ContactListener,
                                  public b2ContactFilter,
                                  public b2DestructionListener {
public:
    explicit Callbacks(PhysicsWorld2D& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override { world_.tracker_.BeginContact(contact); }
    void EndContact(b2Contact* contact) override { world_.tracker_.EndContact(contact); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        // Fixtures without a collider behind them collide with everything. This filter replaces
        // Box2D's default one, so category and mask bits play no part.
        if (!ca || !cb) return true;
        return world_.LayersCollide(ca->gameObject()->layer(), cb->gameObject()->layer());
    }

    // Joints and fixtures Box2D destroys along with a body.
    void SayGoodbye(b2Joint* joint) override {
        auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
        // Joints without a component are ignored, as is a component that no longer points to this
        // Box2D joint.
        if (!j || j->joint_ != joint) return;
        j->joint_ = nullptr;
        // Removal comes before marking, because RemoveJoint also empties the dirty slot. The joint
        // then waits in the dirty list, and the next PreStep calls Build on it.
        world_.RemoveJoint(*j);
        world_.MarkJointDirty(*j);
    }
    void SayGoodbye(b2Fixture* fixture) override {
        Collider2D* c = ColliderOf(fixture);
        if (!c) return;
        world_.tracker_.FixtureDestroyed(fixture);
        // Drops the pointer so that the collider does not keep a destroyed fixture.
        std::erase(c->fixtures_, fixture);
    }

private:
    PhysicsWorld2D& world_;
};

PhysicsWorld2D::PhysicsWorld2D(EngineCore& engine, Physics2DSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      dt_(engine.settings().fixedDeltaTime),
      tracker_(*this) {
    world_ = std::make_unique<b2World>(ToB2(settings_.gravity));
    callbacks_ = std::make_unique<Callbacks>(*this);
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The engine ends every object first; whatever still points here is cut loose so that
    // its own destructor leaves Box2D alone.
    auto cutLoose = [](Collider2D* c) {
        c->fixtures_.clear();
        c->pairs_.clear();
        c->attached_ = false;
        c->body_ = nullptr;
        c->b2body_ = c->ownStatic_ = nullptr;
        c->world_ = nullptr;
        c->shapeIndex_ = -1;
    };
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            if (Collider2D* c = ColliderOf(f)) cutLoose(c);
        }
    }
    // Colliders still waiting to be built may have no fixture, so the walk over the bodies would
    // miss them.
    for (Collider2D* c : pendingShapes_) {
        if (c) cutLoose(c);
    }
    for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
        if (auto* joint = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) {
            joint->joint_ = nullptr;
            joint->world_ = nullptr;
        }
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->freezeJoint_ = nullptr;
        rb->world_ = nullptr;
        rb->massIndex_ = -1;
    }
    for (Effector2D* e : effectors_) e->world_ = nullptr;
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
}

PhysicsWorld2D* PhysicsWorld2D::Find() {
    EngineCore* engine = EngineCore::Current();
    return engine ? engine->GetModule<PhysicsWorld2D>() : nullptr;
}

Vector2 PhysicsWorld2D::gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    // The stored settings are updated along with Box2D, which is where gravity() reads from.
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
}

// An object on a layer out of range is treated as being on layer 0, whereas LayerCollisionMask
// returns an empty mask for such a layer.
bool PhysicsWorld2D::LayersCollide(int a, int b) const {
    if (a < 0 || a >= Physics2DSettings::kLayerCount) a = 0;
    if (b < 0 || b >= Physics2DSettings::kLayerCount) b = 0;
    return (settings_.collisionMasks[static_cast<size_t>(a)] >> b) & 1u;
}

uint32_t PhysicsWorld2D::LayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= Physics2DSettings::kLayerCount) return 0;
    return settings_.collisionMasks[static_cast<size_t>(layer)];
}

void PhysicsWorld2D::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= Physics2DSettings::kLayerCount || b < 0 ||
        b >= Physics2DSettings::kLayerCount)
        return;
    // Returning when nothing changes avoids waking bodies for no reason.
    if (LayersCollide(a, b) == collide) return;
    settings_.SetLayerCollision(a, b, collide);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* c = ColliderOf(f);
            if (!c) continue;
            int layer = c->gameObject()->layer();
            if (layer == a || layer == b) {
                // Box2D does not ask the filter again for an existing contact unless told to.
                // Waking the body lets it respond, for example by falling through a floor it no
                // longer collides with.
                f->Refilter();
                body->SetAwake(true);
            }
        }
    }
}

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
    Insert(bodies_, &body, body.bodyIndex_);
}
void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
    Erase(bodies_, body.bodyIndex_, [](Rigidbody2D& b) -> int& { return b.bodyIndex_; });
}
void PhysicsWorld2D::AddMove(Rigidbody2D& body) {
    Insert(moves_, &body, body.moveIndex_);
}
void PhysicsWorld2D::RemoveMove(Rigidbody2D& body) {
    Erase(moves_, body.moveIndex_, [](Rigidbody2D& b) -> int& { return b.moveIndex_; });
}
void PhysicsWorld2D::AddTracked(Collider2D& c) {
    Insert(tracked_, &c, c.trackedIndex_);
}
void PhysicsWorld2D::RemoveTracked(Collider2D& c) {
    Erase(tracked_, c.trackedIndex_, [](Collider2D& x) -> int& { return x.trackedIndex_; });
}
void PhysicsWorld2D::AddTrigger(Collider2D& c) {
    Insert(triggers_, &c, c.triggerIndex_);
}
void PhysicsWorld2D::RemoveTrigger(Collider2D& c) {
    Erase(triggers_, c.triggerIndex_, [](Collider2D& x) -> int& { return x.triggerIndex_; });
}
void PhysicsWorld2D::MarkJointDirty(Joint2D& j) {
    Insert(dirtyJoints_, &j, j.dirtyIndex_);
}
void PhysicsWorld2D::AddBuiltJoint(Joint2D& j) {
    Insert(joints_, &j, j.builtIndex_);
}
void PhysicsWorld2D::RemoveJoint(Joint2D& j) {
    // A joint may be in either list, both or neither; Erase ignores the ones it is not in.
    Erase(dirtyJoints_, j.dirtyIndex_, [](Joint2D& x) -> int& { return x.dirtyIndex_; });
    Erase(joints_, j.builtIndex_, [](Joint2D& x) -> int& { return x.builtIndex_; });
}
void PhysicsWorld2D::AddEffector(Effector2D& e) {
    Insert(effectors_, &e, e.effectorIndex_);
}
void PhysicsWorld2D::RemoveEffector(Effector2D& e) {
    Erase(effectors_, e.effectorIndex_, [](Effector2D& x) -> int& { return x.effectorIndex_; });
}

// Shapes are built in the order they were queued, which is why DropShape leaves a null instead of
// swapping.
void PhysicsWorld2D::QueueShape(Collider2D& c) {
    Insert(pendingShapes_, &c, c.shapeIndex_);
}
void PhysicsWorld2D::DropShape(Collider2D& c) {
    Forget(pendingShapes_, c.shapeIndex_);
}
void PhysicsWorld2D::QueueMass(Rigidbody2D& rb) {
    Insert(pendingMasses_, &rb, rb.massIndex_);
}
void PhysicsWorld2D::DropMass(Rigidbody2D& rb) {
    Forget(pendingMasses_, rb.massIndex_);
}

void PhysicsWorld2D::BuildPending() {
    if (!pendingShapes_.empty()) {
        // Swapping lets a collider queued during the build go into the other list, where it waits
        // for the next call, without disturbing these loops.
        building_.swap(pendingShapes_);
        // Every old shape goes before any new one is made: Box2D looks through the shapes
        // created since its last step for each one it destroys.
        for (Collider2D* c : building_) {
            if (!c) continue;
            c->shapeIndex_ = -1;
            c->DestroyFixtures();
        }
        for (Collider2D* c : building_) {
            if (!c) continue;
            c->BuildFixtures();
            // Masses wait until all the shapes exist. A body with several rebuilt colliders is
            // queued once, since its index is already set.
            if (c->body_) QueueMass(*c->body_);
        }
        building_.clear();
    }
    // Indexed, with the size read again each time, so that a body queued by ApplyMass is handled
    // in this same pass without invalid iterators.
    for (size_t i = 0; i < pendingMasses_.size(); ++i) {
        Rigidbody2D* rb = pendingMasses_[i];
        if (!rb) continue;
        rb->massIndex_ = -1;
        rb->ApplyMass();
    }
    pendingMasses_.clear();
}

void PhysicsWorld2D::OnFixedStep() {
    PreStep();
    world_->Step(dt_, settings_.velocityIterations, settings_.positionIterations);
    PostStep();
    CheckJointBreaks();
    tracker_.FindKinematicTriggerContacts(*world_, triggers_, kinematicBodies_ > 0);
    tracker_.Dispatch();
    // Breaking waits until the contacts have been dispatched. The reference is tested because the
    // joint may be gone by then.
    for (Ref<Joint2D>& j : broken_) {
        if (Joint2D* joint = j.get()) joint->Break();
    }
    broken_.clear();
}

void PhysicsWorld2D::PreStep() {
    ++stepStamp_;
    for (Rigidbody2D* rb : bodies_) {
        // A differing stamp means the transform was changed by something other than the last write
        // from physics.
        if (rb->transform_->changeStamp() != rb->syncedStamp_) rb->SyncFromTransform();
    }
    // Syncing can re-attach a collider, which reorders the list: collect first.
    resync_.clear();
    for (Collider2D* c : tracked_) {
        if (c->transform()->changeStamp() != c->syncedStamp_) resync_.push_back(c);
    }
    for (Collider2D* c : resync_) {
        // Tested again because syncing an earlier collider may have changed this one's attachment.
        if (c->attached_) c->SyncPose();
    }
    BuildPending();
    for (Rigidbody2D* rb : bodies_) rb->preVelocity_ = FromB2(rb->body_->GetLinearVelocity());
    while (!dirtyJoints_.empty()) {
        Joint2D* j = dirtyJoints_.back();
        dirtyJoints_.pop_back();
        // Cleared before Build, so that building can mark this joint again without a stale index.
        j->dirtyIndex_ = -1;
        j->Build();
    }
    for (Rigidbody2D* rb : moves_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
        rb->savedAngularVelocity_ = b->GetAngularVelocity();
        // Picks the velocity that covers the distance in one step: from x = 1 to 1.5 with a step
        // of 0.02 it is 25 units per second.
        if (rb->moving_)
            b->SetLinearVelocity(ToB2((rb->moveTarget_ - FromB2(b->GetPosition())) / dt_));
        if (rb->rotating_) b->SetAngularVelocity((rb->rotateTarget_ - b->GetAngle()) / dt_);
        b->SetAwake(true);
        rb->preVelocity_ = FromB2(b->GetLinearVelocity());  // what its contacts will feel
    }
    for (Effector2D* e : effectors_) e->Apply(dt_, stepStamp_);
}

void PhysicsWorld2D::PostStep() {
    for (Rigidbody2D* rb : moves_) {
        b2Body* b = rb->body_;
        if (b && b->IsEnabled() && b->GetType() != b2_staticBody) {
            // The velocity served only to reach the target, so the one saved before the step comes
            // back and the move leaves no momentum.
            if (rb->moving_) b->SetLinearVelocity(ToB2(rb->savedVelocity_));
            if (rb->rotating_) b->SetAngularVelocity(rb->savedAngularVelocity_);
        }
        // Cleared even for bodies that were skipped, so a move request lasts one step and is not
        // carried over.
        rb->moving_ = rb->rotating_ = false;
        rb->moveIndex_ = -1;
    }
    moves_.clear();
    WriteBack();
    // Taken after WriteBack, so that poses written by physics do not look like outside changes in
    // the next PreStep.
    for (Collider2D* c : tracked_) c->syncedStamp_ = c->transform()->changeStamp();
}

void PhysicsWorld2D::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        const b2Body* b = rb->body_;
        if (!b->IsAwake() || !b->IsEnabled()) continue;
        Vector2 p = FromB2(b->GetPosition());
        float angle = b->GetAngle();
        // A body that did not move is not written, which leaves its transform's stamp alone.
        if (p == rb->lastPosition_ && angle == rb->lastAngle_) continue;
        rb->transform_->SetWorldPoseFromPhysics(p, angle * Mathf::Rad2Deg);
        rb->lastPosition_ = p;
        rb->lastAngle_ = angle;
        rb->syncedStamp_ = rb->transform_->changeStamp();
    }
    // A body under another body's object was dragged along when that one was written after
    // it; put it back where its own body is. Each pass settles one more level. Static and
    // switched-off bodies follow their parents instead and are teleported before the step.
    for (int pass = 0; pass < 32; ++pass) {
        bool again = false;
        for (Rigidbody2D* rb : bodies_) {
            if (rb->transform_->changeStamp() == rb->syncedStamp_) continue;
            const b2Body* b = rb->body_;
            if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
            rb->transform_->SetWorldPoseFromPhysics(rb->lastPosition_,
                                                    rb->lastAngle_ * Mathf::Rad2Deg);
            rb->syncedStamp_ = rb->transform_->changeStamp();
            again = true;
        }
        if (!again) break;
    }
}

void PhysicsWorld2D::CheckJointBreaks() {
    float invDt = 1.0f / dt_;
    for (Joint2D* j : joints_) {
        // Only recorded here, because breaking a joint now could change joints_ during the loop.
        // The inverse step, 50 for a step of 0.02, turns impulses into forces.
        if (j->ShouldBreak(invDt)) broken_.emplace_back(j);
    }
}
