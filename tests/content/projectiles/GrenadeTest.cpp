// Timed, contact and cluster grenades on their real templates, in real Box2D.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/explosives/Explodable.h"
#include "content/projectiles/GrenadeBehaviour.h"
#include "content/projectiles/GrenadeCountdown.h"
#include "engine/render/TextMesh.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Tests on the real grenade templates, with a camera in the scene. An explosion destroys the
// grenade, so most tests judge the outcome by GRENADES_EXISTS and do not go back to the pointer.
// The counter takes in every grenade in the scene, so helper grenades have to be destroyed or
// allowed for in the expected number.
class GrenadeTest : public ContentTestWorld {
protected:
    GrenadeTest() { MainCamera(); }

    // Gravity is off so that the grenade stays where it is put, or flies straight, until the test
    // gives it a velocity. A test that needs its weight spawns the template directly.
    GrenadeBehaviour* Grenade(const std::string& kind, Vector2 at) {
        auto* grenade = Spawn("Prefabs/Projectiles/" + kind, at)->GetComponent<GrenadeBehaviour>();
        grenade->PhysicalBody()->SetGravityScale(0);
        return grenade;
    }
    // Goes through all live grenades and keeps those flagged as fragments, so a cluster that has
    // not burst is left out. The scatter test matches the result by index against ClusterAngle and
    // so relies on the order in which the fragments come back.
    static std::vector<GrenadeBehaviour*> Fragments() {
        std::vector<GrenadeBehaviour*> out;
        for (GrenadeBehaviour* g : Object::FindObjectsOfType<GrenadeBehaviour>())
            if (g->ClusterFragment) out.push_back(g);
        return out;
    }
};

TEST_F(GrenadeTest, ClusterFragmentsLeaveInWholeDegreeSharesOf360) {
    struct Case {
        int count;
        std::vector<float> angles;
    };
    const std::vector<Case> cases = {
        {3, {0, 120, 240}},
        {7, {0, 51, 102, 153, 204, 255, 306}},  // 360 / 7 in whole degrees: the last gap is 54
        {0, {}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(GrenadeBehaviour::ClusterAngle(i, c.count), c.angles[static_cast<size_t>(i)])
                << c.count << " fragments, fragment " << i;
        // With a count of 0 the loop above runs no pass, so this line alone covers that case: the
        // angle must come out as 0, not as a division by zero.
        EXPECT_EQ(GrenadeBehaviour::ClusterAngle(0, c.count), 0);
    }
}

TEST_F(GrenadeTest, AClusterGrenadeScattersItsFragmentsEvenlyAndWeakerThanItself) {
    // The second round, with 0, shows that a cluster without fragments still bursts and leaves
    // nothing behind.
    for (int count : {3, 0}) {
        GrenadeBehaviour* cluster = Grenade("ClusterGrenade", {0, 0});
        cluster->ClusterNumber = count;
        // Shorter than one step, so the burst falls within the single step below.
        cluster->timeLeftToExplode = 0.01f;
        // The cluster is gone once it has burst.
        const float fuse = cluster->timeToExplode;
        Steps(1);
        std::vector<GrenadeBehaviour*> fragments = Fragments();
        ASSERT_EQ(fragments.size(), static_cast<size_t>(count));
        for (size_t i = 0; i < fragments.size(); ++i) {
            GrenadeBehaviour* f = fragments[i];
            // Fragment 1 of 3 leaves at 120 degrees and is expected at about (-0.25, 0.43), on a
            // circle of radius 0.5 around the cluster. The positions are read in the step of the
            // burst: at some 500 units a second, one more step of flight would carry the fragments
            // far outside the tolerance.
            float angle =
                GrenadeBehaviour::ClusterAngle(static_cast<int>(i), count) * Mathf::Deg2Rad;
            Vector2 at = f->transform()->position();
            EXPECT_NEAR(at.x, 0.5f * std::cos(angle), 0.05f) << "fragment " << i;
            EXPECT_NEAR(at.y, 0.5f * std::sin(angle), 0.05f) << "fragment " << i;
            EXPECT_TRUE(f->explodeByCollsion);
            EXPECT_FLOAT_EQ(f->explosionPower, 5000 * 0.3f);
            EXPECT_FLOAT_EQ(f->explosionRadius, 2 * 0.3f);
            // A fragment starts with the cluster's full fuse, not with the 0.01 s the cluster had
            // left.
            EXPECT_FLOAT_EQ(f->TimeLeftToExplode(), fuse);
            // An impulse of 0.05 × 5000 away from the middle on a 0.5 kg fragment.
            Vector2 v = f->PhysicalBody()->velocity();
            EXPECT_NEAR(v.magnitude(), 0.05f * 5000 / 0.5f, 1);
            // The speed alone would also fit a fragment flying inwards; a positive dot product
            // with its position shows that it moves away from the centre.
            EXPECT_GT(Vector2::Dot(v, at), 0);
        }
        // The fragments are removed and a step run so that the counter is back at zero before the
        // next round starts.
        for (GrenadeBehaviour* f : fragments) Object::Destroy(f->gameObject());
        Steps(1);
        EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
    }
}

TEST_F(GrenadeTest, TheBlastPushesByDistanceButTellsEveryReceiverTheSameDiagonal) {
    GrenadeBehaviour* grenade = Grenade("Grenade", {0, 0});
    Rigidbody2D* left = Box("Left", "DynamicPhysicalObject", {-1.5f, 0}, {0.2f, 0.2f});
    left->SetGravityScale(0);
    // The mass equals the expected impulse, so the push shows up as a speed of exactly 1. The
    // distance of 1.5 is a factor in that impulse, so a body further out is pushed harder.
    left->SetMass(7500);
    std::vector<Vector2> heard;
    left->gameObject()->AddComponent<Explodable>()->OnExplosionEvent.AddListener(
        left, [&heard](Vector2 f) { heard.push_back(f); });
    Rigidbody2D* thrower = Box("Thrower", "Player", {0, 1}, {0.2f, 0.2f});
    thrower->SetGravityScale(0);
    grenade->timeLeftToExplode = 0.01f;
    Steps(2);
    // An impulse of 1.5 × 5000 = 7500 away from the grenade.
    EXPECT_NEAR(left->velocity().x, -1, 1e-3f);
    ASSERT_EQ(heard.size(), 1u);
    // The listener hears the bare power on both axes, although the body itself was pushed straight
    // to the left. The value carries neither direction nor distance.
    EXPECT_EQ(heard[0], (Vector2{5000, 5000}));
    EXPECT_EQ(thrower->velocity(), Vector2{}) << "the thrower's side is not pushed";
}

TEST_F(GrenadeTest, AGrenadeSpinsAgainstTheSideItIsThrownTo) {
    GrenadeBehaviour* right = Grenade("Grenade", {-1, 0});
    GrenadeBehaviour* left = Grenade("Grenade", {1, 0});
    // Only the sign of the horizontal aim differs between the two throws. Positive angular
    // velocity is counter-clockwise, so the throw to the right has to give the negative one.
    right->Shoot({2, 2, 0});
    left->Shoot({-2, 2, 0});
    EXPECT_FLOAT_EQ(right->PhysicalBody()->angularVelocity(), -180) << "clockwise";
    EXPECT_FLOAT_EQ(left->PhysicalBody()->angularVelocity(), 180) << "counter-clockwise";
}

struct ContactCase {
    const char* name;
    const char* grenade;
    const char* layer;
    float ageAtContact;
    bool explodes;
};
// GoogleTest finds this overload through the namespace of ContactCase and prints the case's name
// in failure messages instead of the raw bytes of the struct.
void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.name;
}

class GrenadeContactTest : public GrenadeTest, public ::testing::WithParamInterface<ContactCase> {};

// The grenade waits out of reach until the age asked, then flies into a box on the layer.
TEST_P(GrenadeContactTest, WhatAContactSetsOff) {
    const ContactCase& c = GetParam();
    GrenadeBehaviour* grenade = Grenade(c.grenade, {-3, 5});
    // A fragment gets its settings from a parent through MakeFragmentOf. The parent is then
    // destroyed, because the check at the end counts every grenade and expects one at most.
    if (std::string(c.grenade) == "GrenadeFragment") {
        GrenadeBehaviour* parent = Grenade("ClusterGrenade", {3, 5});
        grenade->MakeFragmentOf(*parent, 0.3f);
        Object::Destroy(parent->gameObject());
    }
    Box("Target", c.layer, {0, 0}, {1, 1}, RigidbodyType2D::Static);
    // Keeps back 0.06 s, the three steps of the approach, so the contact comes at about the age
    // asked for. An age of 0.06 means no wait at all. From -0.8 at 10 units a second the grenade
    // can cover 0.6 in those steps, while the box's face is only 0.3 away.
    t.StepSeconds(c.ageAtContact - 0.06);
    grenade->transform()->SetPosition({-0.8f, 0});
    grenade->PhysicalBody()->SetVelocity({10, 0});
    Steps(3);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, c.explodes ? 0 : 1);
}

// The Player and Grenade layers each appear at two ages: the contact is ignored at 0.3 s and sets
// the grenade off at 0.8 s. Walls and enemies have no such grace period.
INSTANTIATE_TEST_SUITE_P(
    Contacts, GrenadeContactTest,
    ::testing::Values(ContactCase{"TheThrowerEarly", "ContactGrenade", "Player", 0.3f, false},
                      ContactCase{"TheThrowerLater", "ContactGrenade", "Player", 0.8f, true},
                      ContactCase{"AnotherGrenadeEarly", "ContactGrenade", "Grenade", 0.3f, false},
                      ContactCase{"AnotherGrenadeLater", "ContactGrenade", "Grenade", 0.8f, true},
                      ContactCase{"AWallAtOnce", "ContactGrenade", "Default", 0.06f, true},
                      ContactCase{"AnEnemy", "ContactGrenade", "Enemy", 0.3f, true},
                      ContactCase{"ATimedGrenadeIgnoresWalls", "Grenade", "Default", 0.3f, false},
                      ContactCase{"AFragmentOnAWall", "GrenadeFragment", "Default", 0.3f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrenadeTest, AFragmentTouchingAWallAsItIsMadeWaits) {
    Box("Wall", "Default", {0, 0}, {2, 2}, RigidbodyType2D::Static);
    // The wall's top is at y = 1, only 0.1 below the fragment's centre, so the two touch in the
    // first step. The parent stands at (3, 3), clear of the wall.
    GrenadeBehaviour* fragment = Grenade("GrenadeFragment", {0, 1.1f});
    fragment->MakeFragmentOf(*Grenade("Grenade", {3, 3}), 0.3f);
    Steps(1);
    EXPECT_TRUE(Ref<GrenadeBehaviour>(fragment)) << "age 0 at its first contact";
}

TEST_F(GrenadeTest, AContactGrenadeRestingOnATrampolineGoesOffAtItsFuse) {
    GameObject* trampoline =
        Box("Trampoline", "Default", {0, -1}, {3, 0.4f}, RigidbodyType2D::Static)->gameObject();
    trampoline->SetTag("Trampoline");
    // Spawned without the Grenade helper because it has to keep its gravity to drop the 0.3 units
    // or so onto the trampoline and rest there.
    auto* grenade =
        Spawn("Prefabs/Projectiles/ContactGrenade", {0, -0.5f})->GetComponent<GrenadeBehaviour>();
    t.StepSeconds(1);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 1) << "resting on the trampoline";
    // The fuse is read while the grenade is known to be alive. Together with the second already
    // spent, this wait is sure to run past it.
    t.StepSeconds(grenade->timeToExplode);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0)
        << "the level's out-of-ammo wait would otherwise never end";
}

TEST_F(GrenadeTest, ABarrierTakesAContactGrenadeWithoutABlast) {
    GameObject* barrier =
        Box("Barrier", "Default", {0, 0}, {1, 1}, RigidbodyType2D::Static)->gameObject();
    barrier->SetTag("Barrier");
    std::vector<Vector2> heard;
    barrier->AddComponent<Explodable>()->OnExplosionEvent.AddListener(
        barrier, [&heard](Vector2 f) { heard.push_back(f); });
    GrenadeBehaviour* grenade = Grenade("ContactGrenade", {-0.8f, 0});
    grenade->PhysicalBody()->SetVelocity({10, 0});
    Steps(3);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
    // The grenade is gone, yet the barrier's own Explodable heard nothing, which tells a silent
    // removal from an explosion.
    EXPECT_TRUE(heard.empty());
}

TEST_F(GrenadeTest, TheCountdownRidesAboveATimedGrenadeAndGoesWithIt) {
    GrenadeBehaviour* grenade = Grenade("Grenade", {1, 1});
    // Held as a Ref because the counter is a separate object that has to vanish together with the
    // grenade.
    Ref<GameObject> counter = grenade->counter;
    ASSERT_TRUE(counter);
    EXPECT_FALSE(Grenade("ContactGrenade", {-2, 2})->counter) << "a contact grenade has none";
    grenade->PhysicalBody()->SetVelocity({1, 0});
    t.StepSeconds(1);
    Vector3 at = grenade->transform()->position();
    EXPECT_NEAR(counter->transform()->position().x, at.x, 0.05f);
    EXPECT_NEAR(counter->transform()->position().y, at.y + 0.5f, 0.05f);
    EXPECT_EQ(counter->GetComponentInChildren<TextMesh>()->text(), "2");
    // Hiding the counter must not stop the fuse: two seconds later, three after the start, the
    // grenade is gone and has taken the hidden counter with it.
    grenade->SetCounterActive(false);
    EXPECT_FALSE(counter->activeSelf());
    t.StepSeconds(2);
    EXPECT_FALSE(counter);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 1) << "the contact grenade is still whole";
}

}  // namespace
