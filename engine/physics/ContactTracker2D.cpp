/*
 * Counts touching fixture contacts per collider pair and turns the changes into enter, stay and
 * exit callbacks. Box2D's begin and end reports and the overlaps found by the kinematic query all
 * go through Touch and Untouch, which call no handlers; Dispatch later compares each count with
 * the touching flag it left last time. Pairs sit in slots of pairs_ that are reused through free_,
 * and each collider lists the indexes of its pairs, so both must change together. The kinematic
 * query has to run before Dispatch for its overlaps to be reported in the same step.
 */
#include "engine/physics/ContactTracker2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Gives the size of the list when f is not in it.
int IndexOf(const std::vector<b2Fixture*>& fixtures, const b2Fixture* f) {
    auto it = std::find(fixtures.begin(), fixtures.end(), f);
    return static_cast<int>(it - fixtures.begin());
}

}  // namespace

// Walks the shorter of the two lists, so a crate in 2 pairs on a ground in 500 costs at most 2
// looks. The order of a and b does not matter, but a trigger pair and a solid pair of the same
// colliders are kept apart.
uint32_t ContactTracker2D::Find(const Collider2D* a, const Collider2D* b, bool trigger) const {
    const Collider2D* scan = a->pairs_.size() <= b->pairs_.size() ? a : b;
    for (uint32_t i : scan->pairs_) {
        const Pair& p = pairs_[i];
        if (p.trigger == trigger && ((p.a == a && p.b == b) || (p.a == b && p.b == a))) return i;
    }
    return kNone;
}

uint32_t ContactTracker2D::Acquire(Collider2D* a, Collider2D* b, bool trigger) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(pairs_.size());
        pairs_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Pair& p = pairs_[index];
    p = Pair{};
    p.a = a;
    p.b = b;
    p.trigger = trigger;
    p.live = true;
    // The size before the push is the index the new entry gets, which Unlink later needs.
    p.slotA = static_cast<uint32_t>(a->pairs_.size());
    a->pairs_.push_back(index);
    p.slotB = static_cast<uint32_t>(b->pairs_.size());
    b->pairs_.push_back(index);
    return index;
}

// Swap-and-pop by the slot the pair keeps, so that a collider in many pairs (the ground under
// a crowd) loses one in constant time.
void ContactTracker2D::Unlink(Collider2D* collider, uint32_t slot) {
    std::vector<uint32_t>& list = collider->pairs_;
    uint32_t moved = list.back();
    list[slot] = moved;
    list.pop_back();
    // The entry that moved must learn its new place: removing slot 0 from {4, 7, 9} gives {9, 7},
    // and pair 9 now stores 0. If the last entry is the one removed, this writes to the pair that
    // Release resets next.
    Pair& m = pairs_[moved];
    (m.a == collider ? m.slotA : m.slotB) = slot;
}

void ContactTracker2D::Release(uint32_t index) {
    Pair& p = pairs_[index];
    // A slot already free is left alone, so that an index cannot enter free_ twice.
    if (!p.live) return;
    if (p.a) Unlink(p.a, p.slotA);
    if (p.b) Unlink(p.b, p.slotB);
    // Clearing live also tells a Deliver still going through its handlers to stop.
    p = Pair{};
    free_.push_back(index);
}

void ContactTracker2D::Touch(Collider2D* a, Collider2D* b, bool trigger, b2Contact* contact) {
    uint32_t i = Find(a, b, trigger);
    if (i == kNone) i = Acquire(a, b, trigger);
    Pair& p = pairs_[i];
    // began survives a count that falls back to 0 before the dispatch, so a touch that starts and
    // ends within one step still gets its enter, followed at once by its exit.
    if (p.count++ == 0) p.began = true;
    if (!contact) return;
    p.contact = contact;
    // Points are saved only for a pair not yet reported as touching, and later contacts do not
    // overwrite them. FillContacts falls back on them when an enter has no touching contact left.
    if (trigger || p.touching || p.pointCount > 0) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    // Find accepts the colliders in either order, so fixture A may belong to p.b; the normal is
    // turned to run from p.a to p.b in both cases.
    bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == p.a;
    p.normal = aIsFixtureA ? FromB2(wm.normal) : -FromB2(wm.normal);
    // A Box2D manifold has at most 2 points, which is the size of the pair's arrays.
    p.pointCount = static_cast<uint8_t>(n);
    for (int k = 0; k < n; ++k) {
        p.points[k] = FromB2(wm.points[k]);
        p.separations[k] = wm.separations[k];
    }
}

// Lowers the count but leaves the pair in place at 0, because Dispatch still has to send the exit
// before it frees the slot. A pair already forgotten is ignored.
void ContactTracker2D::Untouch(Collider2D* a, Collider2D* b, bool trigger, b2Contact* contact) {
    uint32_t i = Find(a, b, trigger);
    if (i == kNone) return;
    Pair& p = pairs_[i];
    if (p.count > 0) --p.count;
    // Box2D may free a contact after its end, so the pointer must not be kept. Other contacts of
    // the pair may go on, and FillContacts then searches for them.
    if (contact && p.contact == contact) p.contact = nullptr;
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // One sensor fixture is enough to make this a trigger pair.
    if (a && b) Touch(a, b, fa->IsSensor() || fb->IsSensor(), contact);
}

void ContactTracker2D::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // The trigger flag has to come out as it did at the begin, or Find would not meet the same
    // pair.
    if (a && b) Untouch(a, b, fa->IsSensor() || fb->IsSensor(), contact);
}

// Box2D sends no end for overlaps it never reported, so their counts are taken back here. This
// must run while the fixture still exists, since ColliderOf reads from it.
void ContactTracker2D::FixtureDestroyed(b2Fixture* fixture) {
    if (kinematic_.empty()) return;
    auto gone = [&](const KinematicContact& k) {
        return k.trigger == fixture || k.other == fixture;
    };
    for (const KinematicContact& k : kinematic_) {
        if (gone(k)) Untouch(ColliderOf(k.trigger), ColliderOf(k.other), true, nullptr);
    }
    // The erase keeps the remaining entries in order, which the next merge relies on.
    std::erase_if(kinematic_, gone);
}

// The loop ends because a listed pair is live and Release takes it off this list. Starting from
// the back makes each removal here a plain pop.
void ContactTracker2D::ForgetCollider(Collider2D& collider) {
    while (!collider.pairs_.empty()) Release(collider.pairs_.back());
}

// The count is not looked at, so a pair that ended since the last dispatch wakes its other body
// too.
void ContactTracker2D::WakeTouching(const Collider2D& collider) const {
    for (uint32_t i : collider.pairs_) {
        const Pair& p = pairs_[i];
        if (!p.live) continue;
        const Collider2D* other = p.a == &collider ? p.b : p.a;
        if (other->b2body_) other->b2body_->SetAwake(true);
    }
    if (collider.b2body_) collider.b2body_->SetAwake(true);
}

namespace {

// Finds the non-dynamic fixtures a trigger on a non-dynamic body overlaps.
class KinematicQuery : public b2QueryCallback {
public:
    using Found = std::vector<b2Fixture*>;
    KinematicQuery(PhysicsWorld2D& world, Collider2D* trigger, b2Fixture* fixture, Found& found)
        : world_(world), trigger_(trigger), fixture_(fixture), found_(found) {}

    // Returning true asks Box2D for the next fixture, so a rejected one never ends the search. The
    // exact shape test comes last because it costs the most, and it is needed because the broad
    // phase compares boxes only.
    bool ReportFixture(b2Fixture* g) override {
        b2Body* bt = fixture_->GetBody();
        b2Body* bo = g->GetBody();
        // Box2D reports overlaps with dynamic bodies itself; taking them here as well would count
        // one touch twice.
        if (bo == bt || bo->GetType() == b2_dynamicBody || !bo->IsEnabled()) return true;
        if (bt->GetType() == b2_staticBody && bo->GetType() == b2_staticBody) return true;
        Collider2D* other = ColliderOf(g);
        if (!other || other == trigger_) return true;
        // Two triggers find each other; the one with the lower id keeps the pair.
        if (g->IsSensor() && other->GetInstanceID() < trigger_->GetInstanceID()) return true;
        if (!world_.LayersCollide(trigger_->gameObject()->layer(), other->gameObject()->layer()))
            return true;
        if (!b2TestOverlap(fixture_->GetShape(), 0, g->GetShape(), 0, bt->GetTransform(),
                           bo->GetTransform()))
            return true;
        found_.push_back(g);
        return true;
    }

private:
    PhysicsWorld2D& world_;
    Collider2D* trigger_;
    b2Fixture* fixture_;
    Found& found_;
};

// Ids 3 and 8 give 0x0000000300000008. Without the 32-bit casts a negative second id would spill
// its sign into the upper half.
uint64_t PairKey(const Collider2D* a, const Collider2D* b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a->GetInstanceID())) << 32) |
           static_cast<uint32_t>(b->GetInstanceID());
}

}  // namespace

// Collects the present overlaps and merges them with those of the previous call, so that only
// differences change a count. With old {A, B} and new {B, C}, A is untouched, B is passed over and
// C is touched.
void ContactTracker2D::FindKinematicTriggerContacts(b2World& world,
                                                    const std::vector<Collider2D*>& triggers,
                                                    bool anyKinematic) {
    // When anyKinematic turns false the merge still has to run once, against an empty new list, to
    // end the old overlaps.
    if (!anyKinematic && kinematic_.empty()) return;
    kinematicNext_.clear();
    if (anyKinematic) {
        KinematicQuery::Found& found = scratch_;
        for (Collider2D* t : triggers) {
            b2Body* bt = t->b2body_;
            if (!bt || !bt->IsEnabled() || bt->GetType() == b2_dynamicBody) continue;
            for (size_t fi = 0; fi < t->fixtures_.size(); ++fi) {
                b2Fixture* f = t->fixtures_[fi];
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, bt->GetTransform(), 0);
                found.clear();
                KinematicQuery query(world_, t, f, found);
                world.QueryAABB(&query, box);
                for (b2Fixture* g : found) {
                    Collider2D* other = ColliderOf(g);
                    // The trigger's fixture index goes into the upper 16 bits and this one into
                    // the lower: 2 and 5 give 0x00020005.
                    auto gi = static_cast<uint32_t>(IndexOf(other->fixtures_, g));
                    kinematicNext_.push_back(
                        {f, g, PairKey(t, other), static_cast<uint32_t>(fi) << 16 | gi});
                }
            }
        }
        // The merge needs both lists in this order; kinematic_ has it already, being an earlier
        // sorted result.
        std::sort(kinematicNext_.begin(), kinematicNext_.end());
    }
    size_t i = 0, j = 0;
    while (i < kinematic_.size() || j < kinematicNext_.size()) {
        if (j == kinematicNext_.size() ||
            (i < kinematic_.size() && kinematic_[i] < kinematicNext_[j])) {
            const KinematicContact& k = kinematic_[i++];
            Untouch(ColliderOf(k.trigger), ColliderOf(k.other), true, nullptr);
        } else if (i == kinematic_.size() || kinematicNext_[j] < kinematic_[i]) {
            const KinematicContact& k = kinematicNext_[j++];
            Touch(ColliderOf(k.trigger), ColliderOf(k.other), true, nullptr);
        } else {
            // The counts stay as they are, and the swap below brings in the new entry with its
            // current fixture pointers.
            ++i;
            ++j;
        }
    }
    kinematic_.swap(kinematicNext_);
}

namespace {

// Once an object's end is requested it takes part in no further contact events.
bool Doomed(const Collider2D* c) {
    if (c->IsDestroyRequested() || c->gameObject()->IsDestroyRequested()) return true;
    const Rigidbody2D* rb = c->attachedRigidbody();
    return rb && (rb->IsDestroyRequested() || rb->gameObject()->IsDestroyRequested());
}

// Whether a component of the collider's object or of its body's object has the callback.
bool Listens(const Collider2D* c, uint32_t flag) {
    uint32_t flags = c->gameObject()->componentCallbacks();
    if (const Rigidbody2D* rb = c->attachedRigidbody())
        flags |= rb->gameObject()->componentCallbacks();
    return (flags & flag) != 0;
}

// Stay events reach only the components whose type declares a handler (listener != 0).
template <class Call>
bool DeliverTo(GameObject* go, const char* what, const bool& pairLive, uint32_t listener,
               Call&& call) {
    // The result says whether the pair is still live, not whether a handler ran, so skipping this
    // object lets the caller go on to the body's object.
    if (!go || !go->activeInHierarchy() || go->IsDestroyRequested()) return pairLive;
    if (listener && !(go->componentCallbacks() & listener)) return pairLive;
    const auto& components = go->components();
    // An index checked against the current size still works when a handler adds components, where
    // an iterator might not.
    for (size_t k = 0; k < components.size(); ++k) {
        Component* c = components[k].get();
        if (c->IsDestroyRequested() || !c->awakeCalled()) continue;
        if (listener && !(c->typeInfo()->callbacks & listener)) continue;
        EngineCore::Guard(c, what, [&] { call(c); });
        if (!pairLive) return false;
    }
    return true;
}

}  // namespace

// Calls the handlers of one side: those on the collider's object first, then those on its body's
// object. When both are the same object the second round is dropped, or each handler would run
// twice.
void ContactTracker2D::Deliver(Collider2D* self, Collider2D* other, uint32_t index, bool selfIsA,
                               Event event) {
    if (Doomed(self)) return;
    const bool trigger = pairs_[index].trigger;
    uint32_t listener = 0;
    if (event == Event::Stay) {
        listener = trigger ? kHasTriggerStay2D : kHasCollisionStay2D;
        if (!Listens(self, listener)) return;
    }
    GameObject* go = self->gameObject();
    GameObject* bodyGo = self->body_ ? self->body_->gameObject() : nullptr;
    if (bodyGo == go) bodyGo = nullptr;
    // Read through the vector each time: a handler may release pairs.
    const bool& live = pairs_[index].live;
    if (trigger) {
        static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D",
                                                 "OnTriggerExit2D"};
        auto call = [&](Component* c) {
            switch (event) {
                case Event::Enter:
                    c->OnTriggerEnter2D(other);
                    break;
                case Event::Stay:
                    c->OnTriggerStay2D(other);
                    break;
                case Event::Exit:
                    c->OnTriggerExit2D(other);
                    break;
            }
        };
        const char* what = kNames[static_cast<int>(event)];
        if (DeliverTo(go, what, live, listener, call))
            DeliverTo(bodyGo, what, live, listener, call);
        return;
    }
    Collision2D collision;
    collision.collider_ = other;
    collision.otherCollider_ = self;
    collision.rigidbody_ = other->body_;
    collision.otherRigidbody_ = self->body_;
    collision.relativeVelocity_ = other->preStepVelocity() - self->preStepVelocity();
    collision.source_ = this;
    collision.generation_ = generation_;
    collision.pair_ = index;
    collision.receiverIsA_ = selfIsA;
    collision.entering_ = event == Event::Enter;
    // An exit counts as filled from the start, so its list stays empty and the tracker is not
    // asked.
    collision.filled_ = event == Event::Exit;
    static constexpr const char* kNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                             "OnCollisionExit2D"};
    auto call = [&](Component* c) {
        switch (event) {
            case Event::Enter:
                c->OnCollisionEnter2D(collision);
                break;
            case Event::Stay:
                c->OnCollisionStay2D(collision);
                break;
            case Event::Exit:
                c->OnCollisionExit2D(collision);
                break;
        }
    };
    const char* what = kNames[static_cast<int>(event)];
    if (DeliverTo(go, what, live, listener, call)) DeliverTo(bodyGo, what, live, listener, call);
}

void ContactTracker2D::Send(uint32_t index, Event event) {
    // Both are copied before any handler runs, because a handler on a's side can release the pair
    // and clear the slot; b then hears nothing.
    Collider2D* a = pairs_[index].a;
    Collider2D* b = pairs_[index].b;
    Deliver(a, b, index, true, event);
    if (!pairs_[index].live) return;
    Deliver(b, a, index, false, event);
}

// A pair that began gets an enter, one that was touching and still has contacts may get a stay,
// and one that was touching with none left gets an exit. Afterwards touching takes over the state
// of the count, and a pair without contacts is freed.
void ContactTracker2D::Dispatch() {
    // The count goes up before and after the handlers, so a Collision2D can fetch points only
    // while this call runs: the first dispatch works under 2 and leaves 3.
    ++generation_;
    // Handlers never add pairs (only steps do), so the size holds.
    const size_t n = pairs_.size();
    for (uint32_t i = 0; i < n; ++i) {
        if (!pairs_[i].live) continue;
        const Pair& p = pairs_[i];
        // A collider switched off or doomed by an earlier handler gets no new enter or stay.
        auto inPlay = [&] {
            return p.a->attached_ && p.b->attached_ && !Doomed(p.a) && !Doomed(p.b);
        };
        bool deliveredTouching = false;
        if (!p.touching) {
            if (p.began && inPlay()) {
                Send(i, Event::Enter);
                deliveredTouching = true;
            }
        } else if (p.count > 0) {
            // Like sleeping bodies, pairs at rest stay quiet; a pair nobody listens to costs
            // no more than this look.
            const uint32_t listener = p.trigger ? kHasTriggerStay2D : kHasCollisionStay2D;
            if ((Listens(p.a, listener) || Listens(p.b, listener)) && inPlay() &&
                (p.a->b2body_->IsAwake() || p.b->b2body_->IsAwake())) {
                Send(i, Event::Stay);
                deliveredTouching = true;
            }
        } else {
            // This does not ask inPlay, so a collider switched off still gets its exit; Deliver
            // passes over a doomed receiver.
            Send(i, Event::Exit);
        }
        // A handler switched a collider off after its pair was reported touching.
        if (pairs_[i].live && deliveredTouching && pairs_[i].count == 0) Send(i, Event::Exit);
        // Looked up anew, since a handler may have released the pair, whose index is then already
        // in free_.
        Pair& q = pairs_[i];
        if (!q.live) continue;
        q.touching = q.count > 0;
        q.began = false;
        if (!q.touching) Release(i);
    }
    ++generation_;
}

// Tries three sources: the one known contact, then a search through a body's contacts, and for an
// enter with no result the points Touch saved.
void ContactTracker2D::FillContacts(const Collision2D& collision,
                                    std::vector<ContactPoint2D>& out) const {
    const Pair& p = pairs_[collision.pair_];
    if (!p.live || p.trigger) return;
    Collider2D* self = collision.otherCollider_;
    Collider2D* other = collision.collider_;
    auto point = [&](Vector2 at, Vector2 normal, float separation, float ni, float ti) {
        ContactPoint2D cp;
        cp.point = at;
        cp.normal = normal;
        cp.separation = separation;
        cp.normalImpulse = ni;
        cp.tangentImpulse = ti;
        cp.relativeVelocity = collision.relativeVelocity_;
        cp.collider = other;
        cp.otherCollider = self;
        cp.rigidbody = collision.rigidbody_;
        cp.otherRigidbody = collision.otherRigidbody_;
        out.push_back(cp);
    };
    auto emit = [&](b2Contact* c) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        const b2Manifold* m = c->GetManifold();
        // Box2D's normal runs from fixture A to B; the receiver's points away from the other.
        Vector2 n = FromB2(wm.normal);
        if (ColliderOf(c->GetFixtureA()) == self) n = -n;
        for (int k = 0; k < m->pointCount; ++k) {
            point(FromB2(wm.points[k]), n, wm.separations[k], m->points[k].normalImpulse,
                  m->points[k].tangentImpulse);
        }
    };
    // With a count of 1 the known contact is the only one, so no search is needed.
    if (p.count == 1 && p.contact && p.contact->IsTouching()) {
        emit(p.contact);
    } else if (p.count > 0 && self->b2body_ && other->b2body_) {
        // A contact is in the lists of both its bodies, so walking one is enough. The dynamic body
        // is preferred because a ground body's list may hold a whole crowd.
        const b2Body* scan =
            self->b2body_->GetType() == b2_dynamicBody ? self->b2body_ : other->b2body_;
        for (const b2ContactEdge* e = scan->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
                continue;
            Collider2D* ca = ColliderOf(c->GetFixtureA());
            Collider2D* cb = ColliderOf(c->GetFixtureB());
            // A body can carry several colliders, so both ends are compared and not just the
            // bodies.
            if ((ca == self && cb == other) || (ca == other && cb == self)) emit(c);
        }
    }
    if (out.empty() && collision.entering_) {
        // The saved normal runs from a to b: for a crate a on the ground b it is (0, -1), and the
        // crate receives (0, 1). The impulses are 0 because Touch saves none.
        Vector2 n = self == p.a ? -p.normal : p.normal;
        for (int k = 0; k < p.pointCount; ++k) point(p.points[k], n, p.separations[k], 0, 0);
    }
}
