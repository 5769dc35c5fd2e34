/*
 * Runs small scenes on the PhysicsTestWorld fixture and checks which contact and trigger callbacks
 * reach components, how often, and with what data. A test builds bodies and colliders, attaches a
 * ContactLog or a purpose-made behaviour, then calls Steps, during which the physics world raises
 * the callbacks. The checks afterwards read counters and recorded entries. Keeper, Smasher and
 * OneShot act from inside a callback, so they cover state that changes while contacts are being
 * reported. Counts depend on step numbers, since a lasting contact is heard as one enter and then
 * a stay per step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

class ContactTest : public PhysicsTestWorld {};

// The ball needs 4 units at 7 per second to touch the wall, about 29 steps, so 60 steps leave room
// for the hit and for a wrongly repeated enter to show up.
TEST_F(ContactTest, EnterCarriesTheApproachSpeedAndPointsAwayFromTheOther) {
    world_->SetGravity({0, 0});
    BoxCollider2D* wall = Wall("Wall", {5, 0}, {1, 10});
    auto* wallLog = wall->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* ball = Ball("Ball", {0, 0});
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    ball->SetVelocity({7, 0});
    Steps(60);

    ASSERT_EQ(ballLog->Count("enter"), 1);
    const auto* e = ballLog->Last("enter");
    EXPECT_EQ(e->other, "Wall");
    EXPECT_NEAR(e->relativeVelocity.x, -7, 1e-3f);  // the wall's velocity minus the ball's
    EXPECT_NEAR(e->relativeVelocity.magnitude(), 7, 1e-3f);
    ASSERT_GE(e->contactCount, 1);
    EXPECT_NEAR(e->first.normal.x, -1, 1e-4f);
    // The wall is centred on 5 and 1 wide, so its near face is at 4.5.
    EXPECT_NEAR(e->first.point.x, 4.5f, 0.02f);
    // The entry's other object is the wall, so otherCollider is the listener's own collider, the
    // ball's.
    EXPECT_EQ(e->first.otherCollider, ball->GetComponent<Collider2D>());

    // The same hit seen from the wall: velocity and normal change sign, because both are relative
    // to whoever listens.
    const auto* w = wallLog->Last("enter");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->relativeVelocity.x, 7, 1e-3f);
    EXPECT_NEAR(w->first.normal.x, 1, 1e-4f);
}

TEST_F(ContactTest, EnterStayExitOncePerColliderPairAndToTheBodysObject) {
    Wall("Floor", {0, 0}, {20, 1});
    // A body whose shapes sit on two child objects: one pair each, reported to the children
    // and to the body's own object.
    Rigidbody2D* rb = Box("Sled", {0, 1.5f}, {0.2f, 0.2f});
    // Only the feet may touch the floor; with the sled's own box on, a third pair could spoil the
    // counts of two.
    rb->GetComponent<BoxCollider2D>()->SetEnabled(false);
    auto* bodyLog = rb->gameObject()->AddComponent<ContactLog>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject* foot = GameObject::Create("Foot", rb->transform());
        foot->transform()->SetLocalPosition({x, -0.5f, 0});
        foot->AddComponent<CapsuleCollider2D>();  // three fixtures, still one pair
    }
    Steps(30);
    EXPECT_EQ(bodyLog->Count("enter"), 2);
    EXPECT_GT(bodyLog->Count("stay"), 5);
    EXPECT_EQ(bodyLog->Count("exit"), 0);

    // Without gravity the sled rises 8 * 0.02 * 10 = 1.6 units, which lifts both feet off the
    // floor.
    rb->SetVelocity({0, 8});
    world_->SetGravity({0, 0});
    Steps(10);
    EXPECT_EQ(bodyLog->Count("enter"), 2);
    EXPECT_EQ(bodyLog->Count("exit"), 2);
    // An exit comes after the shapes have parted, so it carries no contact points.
    EXPECT_EQ(bodyLog->Last("exit")->contactCount, 0);
}

// None of these pairs has a dynamic body. The sled's centre goes from -5 to 5 in 100 steps and
// overlaps the zone between -1.5 and 1.5, about 30 steps, which gives the stays.
TEST_F(ContactTest, AKinematicBodySlidingThroughAStaticTriggerEntersAndExitsOnce) {
    struct Case {
        RigidbodyType2D triggerBody;  // Static here means no body at all
        bool slidingIsTrigger;
    };
    // The cases are a zone without a body, a zone with a kinematic body, and a bodiless zone
    // entered by a sled that is itself a trigger.
    for (Case c : {Case{RigidbodyType2D::Static, false}, Case{RigidbodyType2D::Kinematic, false},
                   Case{RigidbodyType2D::Static, true}}) {
        SCOPED_TRACE(static_cast<int>(c.triggerBody));
        GameObject* zone = GameObject::Create("Zone");
        if (c.triggerBody == RigidbodyType2D::Kinematic)
            zone->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* area = zone->AddComponent<BoxCollider2D>();
        area->SetSize({2, 2});
        area->SetIsTrigger(true);
        auto* zoneLog = zone->AddComponent<ContactLog>();

        Rigidbody2D* sled = Box("Sled", {-5, 0}, {1, 1}, RigidbodyType2D::Kinematic);
        sled->GetComponent<BoxCollider2D>()->SetIsTrigger(c.slidingIsTrigger);
        auto* sledLog = sled->gameObject()->AddComponent<ContactLog>();
        sled->SetVelocity({5, 0});
        Steps(100);

        EXPECT_EQ(zoneLog->Count("trigger-enter"), 1);
        EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
        EXPECT_GT(zoneLog->Count("trigger-stay"), 5);
        EXPECT_EQ(sledLog->Count("trigger-enter"), 1);
        EXPECT_EQ(sledLog->Count("trigger-exit"), 1);
        EXPECT_EQ(sledLog->Count("enter"), 0);
        // Both objects go at once rather than at the end of a frame, so the next case starts at
        // the same place without meeting them.
        Object::DestroyImmediate(zone);
        Object::DestroyImmediate(sled->gameObject());
    }
}

// The crate sleeps inside the zone, so the contact has to survive changes to the trigger's shape
// without the crate moving.
TEST_F(ContactTest, ResizingATriggerUnderARestingBodyRaisesNoSecondEnter) {
    Wall("Floor", {0, -0.5f}, {20, 1});
    BoxCollider2D* zone = Wall("Zone", {0, 1}, {4, 2});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
    Rigidbody2D* crate = Box("Crate", {0, 0.5f});
    Steps(150);  // long enough for the crate to fall asleep
    ASSERT_FALSE(crate->IsAwake());
    EXPECT_EQ(zoneLog->Count("trigger-enter"), 1);

    // Both edits still cover the crate: the resized zone spans x from -3 to 3, and the offset
    // moves that to -2.5 to 3.5.
    zone->SetSize({6, 3});
    Steps(5);
    zone->SetOffset({0.5f, 0});
    Steps(5);
    EXPECT_EQ(zoneLog->Count("trigger-enter"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 0);

    // The zone now spans x from 7 to 13, clear of the crate at 0, so this edit must end the
    // contact although the crate never moved.
    zone->SetOffset({10, 0});
    Steps(2);
    EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
}

// A ball that is let through falls about 7 units in 1.2 seconds, to far below the floor, while one
// that collides stays above 0.5. The height alone tells the two apart.
TEST_F(ContactTest, TheLayerMatrixBlocksAndAllowsPairs) {
    struct Case {
        int ballLayer, floorLayer;
        bool ignore89;
        bool rests;
    };
    const Case cases[] = {
        {0, 0, true, true},   // untouched pair
        {8, 9, false, true},  // allowed
        {8, 9, true, false},  // blocked
        {9, 8, true, false},  // the matrix is symmetric
        {8, 8, true, true},   // another pair
    };
    float x = 0;
    for (const Case& c : cases) {
        Physics2D::IgnoreLayerCollision(8, 9, c.ignore89);
        // Set as (8, 9) and read as (9, 8), to check that the order of the layers does not matter.
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(9, 8), c.ignore89);
        BoxCollider2D* floor = Wall("Floor", {x, 0}, {2, 1});
        // The floor changes layer after its collider exists, the ball before it gets one, so both
        // orders are covered.
        floor->gameObject()->SetLayer(c.floorLayer);
        GameObject* ball = GameObject::Create("Ball");
        ball->SetLayer(c.ballLayer);
        ball->transform()->SetPosition({x, 2, 0});
        auto* rb = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>();
        Steps(60);
        EXPECT_EQ(rb->position().y > 0.5f, c.rests) << c.ballLayer << "/" << c.floorLayer;
        // Earlier floors and balls stay in the world, so the next case is set up 10 units to the
        // side.
        x += 10;
    }
}

// The ball starts exactly on the floor: centre at 1, radius 0.5, floor top at 0.5. The contact
// therefore exists before the layers are ignored.
TEST_F(ContactTest, IgnoringLayersEndsContactsAlreadyMade) {
    Wall("Floor", {0, 0}, {4, 1})->gameObject()->SetLayer(9);
    Rigidbody2D* rb = Ball("Ball", {0, 1});
    rb->gameObject()->SetLayer(8);
    auto* log = rb->gameObject()->AddComponent<ContactLog>();
    Steps(20);
    ASSERT_EQ(log->Count("enter"), 1);
    Physics2D::IgnoreLayerCollision(8, 9);
    Steps(20);
    EXPECT_EQ(log->Count("exit"), 1);
    // Once the pair is ignored the ball falls through; 20 steps take it from 1 down to about 0.2.
    EXPECT_LT(rb->position().y, 0.5f);
}

// Keeps what its first contact callback received.
class Keeper : public MonoBehaviour {
public:
    Collision2D kept;
    bool got = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Later hits must not overwrite the first copy.
        if (got) return;
        got = true;
        // The test reads this copy long after the callback has returned, so it must hold its own
        // contact points.
        kept = c;
    }
};

TEST_F(ContactTest, ACollisionCopiedInItsCallbackKeepsItsPoints) {
    world_->SetGravity({0, 0});
    Wall("Wall", {3, 0}, {1, 4});
    Rigidbody2D* ball = Ball("Ball", {0, 0});
    TypeRegistry::Instance().Register<Keeper>("Tests.Keeper");
    auto* keeper = ball->gameObject()->AddComponent<Keeper>();
    ball->SetVelocity({5, 0});
    Steps(40);
    ASSERT_TRUE(keeper->got);
    ASSERT_EQ(keeper->kept.contactCount(), 1);
    EXPECT_NEAR(keeper->kept.GetContact(0).point.x, 2.5f, 0.02f);
    EXPECT_EQ(keeper->kept.GetContact(0).otherCollider, ball->GetComponent<Collider2D>());
    // With one contact, index 1 is out of range and yields a contact with a null collider.
    EXPECT_EQ(keeper->kept.GetContact(1).collider, nullptr);
}

// Destroys whatever hits it, at once or at the end of the frame; spawns a body in its place.
class Smasher : public MonoBehaviour {
public:
    bool immediate = true;
    int hits = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++hits;
        GameObject* other = c.gameObject();
        // The point is read before the other object is destroyed, while the collision still
        // describes a live pair.
        Vector2 at = c.GetContact(0).point;
        if (immediate) {
            Object::DestroyImmediate(other);
        } else {
            Object::Destroy(other);
        }
        GameObject* spark = GameObject::Create("Spark");
        // The wall's face is at 4.5, so the spark appears near 2.5. With no gravity it stays there
        // and never causes a hit of its own.
        spark->transform()->SetPosition(at + Vector2{-2, 0});
        spark->AddComponent<Rigidbody2D>();
        spark->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    }
};

// Eight balls of two colliders start overlapping the wall, so sixteen pairs are due in one step
// while the handler removes bodies and adds new ones. It runs once with immediate and once with
// deferred destruction.
TEST_F(ContactTest, HandlersThatDestroyTheOtherBodyOrMakeBodiesAreSafe) {
    world_->SetGravity({0, 0});
    for (bool immediate : {true, false}) {
        BoxCollider2D* wall = Wall("Wall", {5, 0}, {1, 20});
        TypeRegistry::Instance().Register<Smasher>("Tests.Smasher");
        auto* smasher = wall->gameObject()->AddComponent<Smasher>();
        smasher->immediate = immediate;
        // A Ref turns false when its object is destroyed, which a raw pointer could not show.
        std::vector<Ref<ContactLog>> logs;
        for (int i = 0; i < 8; ++i) {
            // Two colliders per body, touching the wall in the same step.
            Rigidbody2D* rb = Ball("Ball", {4.4f, -8.0f + 2 * i}, 0.4f);
            GameObject* tail = GameObject::Create("Tail", rb->transform());
            tail->transform()->SetLocalPosition({0, 0.5f, 0});
            tail->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
            logs.emplace_back(rb->gameObject()->AddComponent<ContactLog>());
            rb->SetVelocity({3, 0});
        }
        Steps(30);
        // One hit per ball, not two: after the first of its pairs is reported, the second must
        // stay silent, even when the destruction is deferred.
        EXPECT_EQ(smasher->hits, 8) << immediate;
        for (auto& log : logs) EXPECT_FALSE(log) << "every ball is gone";
        // The wall has no body, so the remaining bodies are exactly the eight sparks.
        EXPECT_EQ(Object::FindObjectsOfType<Rigidbody2D>().size(), 8u);
        for (Rigidbody2D* rb : Object::FindObjectsOfType<Rigidbody2D>())
            Object::Destroy(rb->gameObject());
        Object::Destroy(wall->gameObject());
        // This step lets the deferred destruction happen, so the second pass does not count old
        // sparks.
        Steps(1);
    }
}

// Switches its own collider off on the first touch, like a one-shot switch.
class OneShot : public MonoBehaviour {
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override {
        ++enters;
        // Switching off the collider that is being reported ends its contact; the exit for it is
        // still due.
        GetComponent<Collider2D>()->SetEnabled(false);
    }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

// A has radius 0.5 and reaches the button's edge at -1 after about 19 steps. B has radius 0.3 and
// would arrive about three steps later, when the collider is off, so it must raise neither an
// enter nor an exit.
TEST_F(ContactTest, AColliderSwitchedOffInItsHandlerReportsExitAndNoMore) {
    world_->SetGravity({0, 0});
    BoxCollider2D* button = Wall("Button", {0, 0}, {2, 2});
    button->SetIsTrigger(true);
    TypeRegistry::Instance().Register<OneShot>("Tests.OneShot");
    auto* shot = button->gameObject()->AddComponent<OneShot>();
    Rigidbody2D* a = Ball("A", {-3, 0.5f});
    Rigidbody2D* b = Ball("B", {-3, -0.5f}, 0.3f);
    a->SetVelocity({4, 0});
    b->SetVelocity({4, 0});
    Steps(60);
    EXPECT_EQ(shot->enters, 1);
    EXPECT_EQ(shot->exits, 1);
}

// Hears when a contact starts, and nothing while it lasts.
class EnterOnly : public MonoBehaviour {
public:
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
};

// Listens through its base class's handlers.
class DerivedLog : public ContactLog {};

TEST_F(ContactTest, StayGoesOnlyToObjectsWithAComponentThatListens) {
    auto& types = TypeRegistry::Instance();
    // The flags record which handlers a type has. DerivedLog overrides nothing itself, so its flag
    // has to come from the inherited handler.
    EXPECT_NE(types.Get<ContactLog>().callbacks & kHasCollisionStay2D, 0u);
    EXPECT_NE(types.Get<ContactLog>().callbacks & kHasTriggerStay2D, 0u);
    EXPECT_NE(types.Get<DerivedLog>().callbacks & kHasCollisionStay2D, 0u);
    EXPECT_EQ(types.Get<EnterOnly>().callbacks & (kHasCollisionStay2D | kHasTriggerStay2D), 0u);

    Wall("Floor", {0, -0.5f}, {20, 1});
    Rigidbody2D* heard = Box("Heard", {-3, 0.5f});
    auto* heardLog = heard->gameObject()->AddComponent<DerivedLog>();
    Rigidbody2D* quiet = Box("Quiet", {3, 0.5f});
    auto* enterOnly = quiet->gameObject()->AddComponent<EnterOnly>();
    // The collider sits on a child; the listener on the body's object still hears it.
    Rigidbody2D* sled = Box("Sled", {0, 0.5f}, {0.2f, 0.2f});
    sled->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* runner = GameObject::Create("Runner", sled->transform());
    runner->AddComponent<BoxCollider2D>();
    auto* sledLog = sled->gameObject()->AddComponent<ContactLog>();
    Steps(5);
    // The boxes start resting on the floor: the first of the five steps gives the enter, the other
    // four a stay each.
    EXPECT_EQ(heardLog->Count("enter"), 1);
    EXPECT_EQ(heardLog->Count("stay"), 4);
    EXPECT_EQ(sledLog->Count("stay"), 4);
    EXPECT_EQ(enterOnly->enters, 1);

    // A listener added while the contact lasts hears the stays from the next step on; one
    // taken away hears no more.
    auto* lateLog = quiet->gameObject()->AddComponent<ContactLog>();
    // The destroyed log is not read again after this, since the pointer does not outlive the
    // component.
    Object::Destroy(heardLog);
    Steps(3);
    EXPECT_EQ(lateLog->Count("stay"), 3);
    // The contact began before this log was added, so it gets no belated enter.
    EXPECT_EQ(lateLog->Count("enter"), 0);
    EXPECT_EQ(enterOnly->enters, 1);
    EXPECT_EQ(sledLog->Count("stay"), 7);
}

// Twenty-four balls share one floor collider, so its list of contacts is long and loses entries
// from many places at once. The test checks that removal neither drops nor mixes up the pairs that
// remain.
TEST_F(ContactTest, DestroyingManyBodiesOnOneColliderKeepsTheOthersContacts) {
    world_->SetGravity({0, 0});
    BoxCollider2D* floor = Wall("Floor", {0, -0.5f}, {60, 1});
    auto* floorLog = floor->gameObject()->AddComponent<ContactLog>();
    std::vector<Rigidbody2D*> balls;
    for (int i = 0; i < 24; ++i)
        balls.push_back(Ball("Ball" + std::to_string(i), {2.0f * i - 24, 0.49f}));
    Steps(2);
    ASSERT_EQ(floorLog->Count("enter"), 24);

    // Every other ball goes in one frame, the first ones first; they leave without an exit.
    for (size_t i = 0; i < balls.size(); i += 2) Object::Destroy(balls[i]->gameObject());
    // Drops the entries of the first two steps, so that only the step in which the balls are gone
    // is judged.
    floorLog->entries.clear();
    Steps(1);
    std::vector<std::string> stays;
    for (const auto& e : floorLog->entries) {
        EXPECT_EQ(e.kind, "stay");
        stays.push_back(e.other);
    }
    // Callback order is not part of the check. Both lists are sorted as text, so Ball11 comes
    // before Ball3 in both.
    std::sort(stays.begin(), stays.end());
    std::vector<std::string> survivors;
    for (size_t i = 1; i < balls.size(); i += 2) survivors.push_back(balls[i]->name());
    std::sort(survivors.begin(), survivors.end());
    EXPECT_EQ(stays, survivors);

    // The survivors' pairs are intact: half of them leave, once each, and the floor still
    // knows the other half.
    floorLog->entries.clear();
    std::vector<std::string> staying;
    for (size_t i = 1; i < balls.size(); i += 2) {
        // Of the odd indices, 1, 5, 9, 13, 17 and 21 leave, which is six; 3, 7, 11, 15, 19 and 23
        // stay.
        if (i % 4 == 1) {
            balls[i]->SetVelocity({0, 5});
        } else {
            staying.push_back(balls[i]->name());
        }
    }
    Steps(10);
    EXPECT_EQ(floorLog->Count("exit"), 6);
    EXPECT_EQ(floorLog->Count("enter"), 0);
    std::vector<std::string> touching;
    // Asks the world's own contact records instead of the log, so a pair lost without any callback
    // would show here.
    world_->contacts().ForEachTouching(
        *floor, [&](Collider2D* other) { touching.push_back(other->name()); });
    std::sort(touching.begin(), touching.end());
    std::sort(staying.begin(), staying.end());
    EXPECT_EQ(touching, staying);
}

}  // namespace
