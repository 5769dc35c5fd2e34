#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/PhysicsValues2D.h"

class b2Contact;
class b2Fixture;
class b2World;
class Collider2D;
class Collision2D;
class PhysicsWorld2D;

// Turns Box2D's fixture contacts into collider-pair events. A collider may own several
// fixtures (capsules, decomposed polygons, edge chains), so a pair counts its touching fixture
// contacts; Box2D only reports changes, and the events are worked out once per step by
// comparing each pair with what the previous dispatch saw. That way a collider rebuilt
// between steps (a resize) keeps its pairs: no exit, no second enter.
//
// Kinematic-static and kinematic-kinematic trigger overlaps, which Box2D never pairs, are
// found by querying the broad phase around every trigger on a non-dynamic body.
class ContactTracker2D {
public:
    explicit ContactTracker2D(PhysicsWorld2D& world) : world_(world) {}
    ContactTracker2D(const ContactTracker2D&) = delete;
    ContactTracker2D& operator=(const ContactTracker2D&) = delete;

    // From Box2D's contact listener.
    void BeginContact(b2Contact* contact);
    void EndContact(b2Contact* contact);

    // After the step: the non-dynamic trigger overlaps.
    void FindKinematicTriggerContacts(b2World& world, const std::vector<Collider2D*>& triggers,
                                      bool anyKinematic);
    // Sends enter, stay and exit to both sides of every pair that changed or lasts.
    void Dispatch();

    // Before a collider's fixtures go: drops the kinematic overlaps that use them.
    void FixtureDestroyed(b2Fixture* fixture);
    // A destroyed collider leaves its pairs without exit events; nobody could read it.
    void ForgetCollider(Collider2D& collider);
    // Keeps sleeping bodies touching the collider awake across a rebuild, so their new
    // contacts are found in the next step.
    void WakeTouching(const Collider2D& collider) const;

    // Calls visit(Collider2D* other) for every collider that touches c now.
    template <class F>
    void ForEachTouching(const Collider2D& c, F&& visit) const;

    // For Collision2D's lazy contact points.
    uint64_t generation() const { return generation_; }
    void FillContacts(const Collision2D& collision, std::vector<ContactPoint2D>& out) const;

private:
    enum class Event { Enter, Stay, Exit };
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        b2Contact* contact = nullptr;  // a touching Box2D contact of the pair, when one is known
        uint32_t count = 0;            // touching fixture contacts, Box2D's and our own
        bool trigger = false;
        bool live = false;
        bool touching = false;  // as the last dispatch saw it
        bool began = false;     // count rose from 0 since the last dispatch
        // The first points, kept for an enter whose contact ended within the same step.
        uint8_t pointCount = 0;
        Vector2 points[2];
        float separations[2] = {0, 0};
        Vector2 normal;                 // from a towards b
        uint32_t slotA = 0, slotB = 0;  // where the pair sits in a's and b's pairs_
    };
    struct KinematicContact {
        b2Fixture* trigger;
        b2Fixture* other;
        uint64_t key;  // the two colliders' ids
        uint32_t sub;  // the two fixtures' indexes
        bool operator<(const KinematicContact& o) const {
            return key != o.key ? key < o.key : sub < o.sub;
        }
        bool operator==(const KinematicContact& o) const { return key == o.key && sub == o.sub; }
    };

    uint32_t Find(const Collider2D* a, const Collider2D* b, bool trigger) const;
    uint32_t Acquire(Collider2D* a, Collider2D* b, bool trigger);
    void Release(uint32_t index);
    void Unlink(Collider2D* collider, uint32_t slot);
    void Touch(Collider2D* a, Collider2D* b, bool trigger, b2Contact* contact);
    void Untouch(Collider2D* a, Collider2D* b, bool trigger, b2Contact* contact);
    void Send(uint32_t index, Event event);
    void Deliver(Collider2D* self, Collider2D* other, uint32_t index, bool selfIsA, Event event);

    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    PhysicsWorld2D& world_;
    std::vector<Pair> pairs_;
    std::vector<uint32_t> free_;
    std::vector<KinematicContact> kinematic_, kinematicNext_;
    std::vector<b2Fixture*> scratch_;
    uint64_t generation_ = 1;
};

#include "engine/physics/Collider2D.h"

template <class F>
void ContactTracker2D::ForEachTouching(const Collider2D& c, F&& visit) const {
    for (uint32_t i : c.pairs_) {
        const Pair& p = pairs_[i];
        if (!p.live || p.count == 0) continue;
        visit(p.a == &c ? p.b : p.a);
    }
}
