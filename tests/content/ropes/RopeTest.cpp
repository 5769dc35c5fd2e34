// Chain ropes from the real templates: how a cut pushes the two ends apart, who may cut how
// often, what falls, the ragdoll hooks at the ends and the line drawn through the links.
#include <gtest/gtest.h>

#include <cmath>

#include "content/projectiles/ArkebuzBulletBehavior.h"
#include "content/ropes/Rope.h"
#include "content/ropes/RopeLineRenderer.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "tests/content/npc/BodyTestWorld.h"

namespace {

// Gravity is off by default so that velocities come from the cuts alone. A test about falling or
// hanging switches it on again before it spawns anything.
class RopeTest : public BodyTestWorld {
protected:
    RopeTest() { Physics2D::SetGravity({0, 0}); }

    // A template holding a rope under its child "Rope".
    Rope* Hanging(const std::string& templatePath, Vector2 at) {
        GameObject* go = Spawn(templatePath, at);
        // A template that fails to spawn or has no child "Rope" gives null rather than a crash,
        // and the caller can assert on it.
        Transform* rope = go ? go->transform()->Find("Rope") : nullptr;
        return rope ? rope->GetComponent<Rope>() : nullptr;
    }
    static Transform* Link(Rope* rope, int i) {
        return rope->ropeSegments[static_cast<size_t>(i)].get();
    }
    static Rigidbody2D* BodyOf(Rope* rope, int i) {
        return Link(rope, i)->GetComponent<Rigidbody2D>();
    }
    // Hinges still on the link. A cut link has none, a link inside the chain has one, and the last
    // link has a second when it holds something.
    static int Hinges(Rope* rope, int i) {
        return static_cast<int>(Link(rope, i)->gameObject()->GetComponents<HingeJoint2D>().size());
    }
    // A body that moves at velocity, as a projectile passing the rope.
    Rigidbody2D* Cutter(const std::string& name, Vector2 velocity) {
        // Kinematic, so nothing changes its velocity before the cut reads it. It starts five units
        // to the side and covers 0.1 a step at speed 5, so the cuts come from the direct calls and
        // not from contact.
        Rigidbody2D* body = Box(name, "Pellet", {-5, 0}, {0.1f, 0.1f}, RigidbodyType2D::Kinematic);
        body->SetVelocity(velocity);
        return body;
    }

    // A rope of n links built as the rope tool lays them: the first hung from the world, each
    // next one hinged to the one before, the last one also hinged to end.
    Rope* Chain(int n, Vector2 top, Rigidbody2D* end) {
        GameObject* holder = GameObject::Create("Holder");
        // The rope must not wake until its links and hinges are in place, so it is built under an
        // inactive holder.
        holder->SetActive(false);
        GameObject* go = GameObject::Create("Rope", holder->transform());
        auto* rope = go->AddComponent<Rope>();
        std::shared_ptr<Prefab> link = Resources::Load<Prefab>("ChainSegment");
        Rigidbody2D* before = nullptr;
        for (int i = 0; i < n; ++i) {
            GameObject* segment = Instantiate(
                link, Vector3(top - Vector2{0, 0.32f * static_cast<float>(i)}), 0, go->transform());
            auto* hinge = segment->AddComponent<HingeJoint2D>();
            // Links are 0.32 apart, so 0.16 up from the centre is the midpoint between a link and
            // the one above it.
            hinge->SetAnchor({0, 0.16f});
            // A hinge with no connected body is pinned to a fixed point of the world, which is how
            // the first link hangs.
            if (before) hinge->SetConnectedBody(before);
            before = segment->GetComponent<Rigidbody2D>();
        }
        if (end) {
            auto* hook = before->gameObject()->AddComponent<HingeJoint2D>();
            hook->SetAnchor({0, -0.21f});
            hook->SetConnectedBody(end);
        }
        // Waking comes last: the rope collects its segments, and a ragdoll at the end learns of
        // its hook, from what has been built by now.
        holder->SetActive(true);
        return rope;
    }
};

// ---------------------------------------------------------------------------------------------
// The push.

struct PushCase {
    const char* name;
    Vector2 velocity;
    // The sign is opposite to the cutter's horizontal direction: -1 for a cutter going right, 1
    // for one going left. No horizontal speed counts as going right.
    float spin;  // degrees per second
    int link;
};
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class RopePushTest : public RopeTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(RopePushTest, ACutPushesBothEndsWithAFifthOfTheCuttersVelocity) {
    const PushCase& c = GetParam();
    Rope* rope = Hanging("Prefabs/Ropes/ChainWithCrate", {0, 0});
    ASSERT_NE(rope, nullptr);
    Steps(1);
    // The step before may have left the links moving. Clearing them makes the velocities read
    // below the result of the push alone.
    for (const Ref<Transform>& link : rope->ropeSegments) {
        link->GetComponent<Rigidbody2D>()->SetVelocity({});
        link->GetComponent<Rigidbody2D>()->SetAngularVelocity(0);
    }
    rope->CutRopeOnSegment(Link(rope, c.link), Cutter("Cutter", c.velocity));

    // The first link's mass stands for that of the others in the expected values.
    float mass = BodyOf(rope, 0)->mass();
    for (int i = 0; i < static_cast<int>(rope->ropeSegments.size()); ++i) {
        SCOPED_TRACE(i);
        // The two ends at a cut are the link itself and the one before it. Link 0 has none before
        // it, so it is pushed alone.
        bool pushed = i == c.link || i == c.link - 1;
        Rigidbody2D* body = BodyOf(rope, i);
        // The push is an impulse of a fifth of the velocity, so mass divides it: a cutter at (5,
        // 1) gives (1, 0.2) / mass to each of the two links.
        Vector2 expected = pushed ? c.velocity / 5 / mass : Vector2{};
        EXPECT_NEAR(body->velocity().x, expected.x, 1e-4f);
        EXPECT_NEAR(body->velocity().y, expected.y, 1e-4f);
        EXPECT_NEAR(body->angularVelocity(), pushed ? c.spin : 0, 1e-4f);
    }
    // The velocities are read before this step because the joints would spread them along the
    // chain. The hinge is counted after it because destruction is deferred.
    Steps(1);
    EXPECT_EQ(Hinges(rope, c.link), 0) << "the link's hinge goes; the link stays";
    EXPECT_TRUE(Link(rope, c.link));
}

INSTANTIATE_TEST_SUITE_P(Cutters, RopePushTest,
                         ::testing::Values(PushCase{"Rightwards", {5, 1}, -1, 4},
                                           PushCase{"StraightDown", {0, -5}, -1, 4},
                                           PushCase{"Leftwards", {-5, 2}, 1, 4},
                                           PushCase{"AtRest", {0, 0}, -1, 4},
                                           PushCase{"FirstLinkAlone", {5, 0}, -1, 0}),
                         [](const ::testing::TestParamInfo<PushCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------------------------------------
// Who cuts.

TEST_F(RopeTest, OneProjectileCutsOnceAndTwoCutTwice) {
    Rope* rope = Hanging("Prefabs/Ropes/ChainWithCrate", {0, 0});
    Steps(1);
    Rigidbody2D* first = Cutter("First", {5, 0});
    Rigidbody2D* second = Cutter("Second", {5, 0});
    rope->CutRopeOnSegment(Link(rope, 3), first);
    rope->CutRopeOnSegment(Link(rope, 4), first);  // the same spear further along its shaft
    Steps(1);
    EXPECT_EQ(Hinges(rope, 3), 0);
    // Link 4 keeps its hinge, as its cutter had already been used up on link 3.
    EXPECT_EQ(Hinges(rope, 4), 1);
    rope->CutRopeOnSegment(Link(rope, 4), second);
    Steps(1);
    EXPECT_EQ(Hinges(rope, 4), 0);
    // One entry for each projectile that has cut, in order, and not one for each call.
    ASSERT_EQ(rope->cutBy.size(), 2u);
    EXPECT_EQ(rope->cutBy[0].get(), first->transform());

    // A link of another rope is not this rope's.
    rope->CutRopeOnSegment(Cutter("Stranger", {})->transform(), Cutter("Third", {1, 0}));
    EXPECT_EQ(rope->cutBy.size(), 2u);

    // The cutters are held weakly: one that is gone reads empty.
    Object::Destroy(first->gameObject());
    Steps(1);
    EXPECT_FALSE(rope->cutBy[0]);
}

TEST_F(RopeTest, TwoProjectilesCutAOneLinkRopeTwice) {
    Rope* rope = Chain(1, {0, 0}, nullptr);
    Steps(1);
    ASSERT_EQ(rope->ropeSegments.size(), 1u);
    rope->CutRopeOnSegment(Link(rope, 0), Cutter("First", {5, 0}));
    Steps(1);
    EXPECT_EQ(Hinges(rope, 0), 0);
    // The link has no hinge left, yet a new projectile is still recorded and still pushes it.
    rope->CutRopeOnSegment(Link(rope, 0), Cutter("Second", {-5, 0}));
    Steps(1);
    EXPECT_EQ(rope->cutBy.size(), 2u);
    // The first cut left a spin of -1. Adding 1 to it would give about 0, so a result near 1 means
    // that the push sets the spin. The tolerance allows for the step run in between.
    EXPECT_NEAR(BodyOf(rope, 0)->angularVelocity(), 1, 0.1f) << "pushed again, the other way";
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

TEST_F(RopeTest, APelletThroughTheChainDropsTheCrateAndFliesOn) {
    Physics2D::SetGravity({0, -9.81f});
    MainCamera();
    Rope* rope = Hanging("Prefabs/Ropes/ChainWithCrate", {0, 6});
    Rigidbody2D* crate =
        GameObject::Find("ChainWithCrate(Clone)/Crate")->GetComponent<Rigidbody2D>();
    // The chain gets a second to settle, so that the heights noted next are those of a hanging
    // rope.
    t.StepSeconds(1);
    float hungAt = crate->position().y;
    Vector2 hook{0, 6};

    // The pellet flies level at the height of link 4, so that link should be the one it cuts.
    float y = Link(rope, 4)->position().y;
    GameObject* pellet = Spawn("Prefabs/Projectiles/Pellet", {-3, y});
    pellet->GetComponent<ArkebuzBulletBehavior>()->Shoot({1, 0, 0});
    t.StepSeconds(0.2);
    ASSERT_TRUE(pellet) << "it flies on";
    // From -3 to beyond 1 in 0.2 s: the cut must not stop the pellet or slow it much.
    EXPECT_GT(pellet->transform()->position().x, 1);
    // One pellet may touch several links on its way through, but it counts as a single cutter.
    ASSERT_EQ(rope->cutBy.size(), 1u);
    EXPECT_EQ(rope->cutBy[0].get(), pellet->transform());

    t.StepSeconds(0.8);
    // Free fall over 0.8 s is about 3.1 units, so a drop of 2 is out of reach for a crate that
    // still hangs.
    EXPECT_LT(crate->position().y, hungAt - 2) << "the lower piece falls with what it held";
    // The upper four links still hang from the hook, within their own length of it.
    EXPECT_LT(Vector2::Distance(Link(rope, 3)->position(), hook), 1.6f);
    // The cut takes link 4's own hinge to link 3, so link 4 belongs to the lower piece and falls
    // with it.
    EXPECT_LT(Link(rope, 4)->position().y, y - 2);
}

// ---------------------------------------------------------------------------------------------
// The ends.

TEST_F(RopeTest, TheTemplatesPinsAndOutsideAnchorsFollowItsSettings) {
    Rope* rope = Hanging("Prefabs/Ropes/ChainWithCrate", {0, 0});
    ASSERT_GE(rope->ropeSegments.size(), 2u);
    EXPECT_TRUE(Link(rope, 0)->Find("FirstPin")->gameObject()->activeSelf()) << "hung first";
    Transform* last = rope->ropeSegments.back().get();
    EXPECT_FALSE(last->Find("LastPin")->gameObject()->activeSelf());
    ASSERT_EQ(rope->objectAnchors.size(), 1u);
    // Hinges to bodies that are not links of the rope are listed in objectAnchors; here that is
    // the one holding the crate.
    EXPECT_EQ(rope->objectAnchors[0]->connectedBody()->name(), "Crate");
}

struct HookCase {
    const char* name;
    int links;
    // Number of hinges the ragdoll has recorded as holding it from outside. A single link records
    // none, although its hinge to the body is there.
    size_t hooks;
};
void PrintTo(const HookCase& c, std::ostream* os) {
    *os << c.name;
}

class RopeHookTest : public RopeTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(RopeHookTest, ARagdollIsHookedFromTwoLinksOn) {
    const HookCase& c = GetParam();
    NPCEntity* body = Enemy("Hanged", {0, -4});
    ASSERT_NE(body, nullptr);
    // The enemy has to exist before the chain, which hooks its body. No step is run, so the gap
    // between the last link and the body does not matter.
    Rope* rope = Chain(c.links, {0, 0}, body->GetComponent<Rigidbody2D>());
    auto* ragdoll = body->GetComponent<Ragdoll2D>();
    ASSERT_EQ(ragdoll->jointsFromOutside.size(), c.hooks);
    (void)rope;
}

INSTANTIATE_TEST_SUITE_P(Links, RopeHookTest,
                         ::testing::Values(HookCase{"OneLink", 1, 0}, HookCase{"TwoLinks", 2, 1},
                                           HookCase{"FiveLinks", 5, 1}),
                         [](const ::testing::TestParamInfo<HookCase>& info) {
                             return info.param.name;
                         });

TEST_F(RopeTest, AHookedBodyHangsByItsHeadOnceItIsARagdoll) {
    Physics2D::SetGravity({0, -9.81f});
    Rope* rope = Hanging("Prefabs/Ropes/ChainWithBody", {0, 4});
    auto* body = GameObject::Find("ChainWithBody(Clone)/Body")->GetComponent<NPCEntity>();
    auto* ragdoll = body->GetComponent<Ragdoll2D>();
    ASSERT_EQ(ragdoll->jointsFromOutside.size(), 1u);
    Steps(10);
    body->Kill(body->transform()->position(), {});
    // The hook is moved from the living body to a ragdoll part after the kill, so a step is run
    // before the joint is read.
    Steps(1);
    HingeJoint2D* hook = ragdoll->jointsFromOutside[0].get();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->connectedBody(), ragdoll->connectFromOutside->Body());
    // It is the same hinge on the chain with a new connected body: the head in place of the NPC's
    // own body.
    EXPECT_EQ(hook->connectedBody()->name(), "Head");
    t.StepSeconds(2);
    Vector2 head = hook->connectedBody()->position();
    Vector2 end = rope->ropeSegments.back()->position();
    // Falling freely for two seconds would take the head almost 20 units down, so being within one
    // unit of the last link means the hook holds.
    EXPECT_LT(Vector2::Distance(head, end), 1.0f) << "the dead body still hangs from the chain";
}

// The hanging body of the stages: alive on its chain until a pellet cuts the chain over the
// spikes, which then kill it as it lands.
TEST_F(RopeTest, APelletThroughTheBodysChainDropsItOntoTheSpikes) {
    Physics2D::SetGravity({0, -9.81f});
    MainCamera();
    Ground(-5.5f);
    Spawn("Prefabs/Hazards/Spikes", {0, -5.5f});
    Rope* rope = Hanging("Prefabs/Ropes/ChainWithBody", {0, 7});
    // Held by Ref and not by a raw pointer, because the NPC dies during the test and may be
    // destroyed.
    Ref<NPCEntity> body = GameObject::Find("ChainWithBody(Clone)/Body")->GetComponent<NPCEntity>();
    struct Death {
        DeathCause cause;
        float y;
    };
    std::vector<Death> deaths;
    // The height is noted inside the callback, at the moment of death, since the body can still
    // move afterwards.
    body->OnDeadlyCollision.Add([&deaths, &body](DeathCause cause) {
        deaths.push_back({cause, body->transform()->position().y});
    });
    t.StepSeconds(2);
    // Two seconds on the chain come first, so that the pull of the hinge on a living body is known
    // not to count as a deadly collision.
    ASSERT_TRUE(deaths.empty()) << "hanging does not kill";
    float hungAt = body->transform()->position().y;

    float y = Link(rope, 3)->position().y;
    GameObject* pellet = Spawn("Prefabs/Projectiles/Pellet", {-3, y});
    pellet->GetComponent<ArkebuzBulletBehavior>()->Shoot({1, 0, 0});
    t.StepSeconds(3);
    ASSERT_EQ(rope->cutBy.size(), 1u);
    // Exactly one death, even though the body stays among the spikes for the rest of the three
    // seconds.
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].cause, DeathCause::OtherObject);
    EXPECT_LT(deaths[0].y, hungAt - 2) << "killed where it landed, not where it hung";
}

// ---------------------------------------------------------------------------------------------
// The line.

TEST_F(RopeTest, TheLineRunsThroughEveryJointedLinkAndFollowsIt) {
    Physics2D::SetGravity({0, -9.81f});
    Rope* rope = Hanging("Prefabs/Ropes/ChainWithCrate", {0, 0});
    auto* line = rope->gameObject()->AddComponent<LineRenderer>();
    // The drawer is added after the LineRenderer it fills and to a rope that is already awake, so
    // its points are there to be read at once.
    auto* drawer = rope->gameObject()->AddComponent<RopeLineRenderer>();
    // Every link has a hinge; the last one a second, to the crate.
    ASSERT_EQ(drawer->points.size(), rope->ropeSegments.size() + 1);
    // A point is made for each hinge, so the last link with its two hinges appears twice and both
    // final points are the same transform.
    EXPECT_EQ(drawer->points[drawer->points.size() - 1], drawer->points[drawer->points.size() - 2]);
    EXPECT_EQ(line->positionCount(), static_cast<int>(drawer->points.size()));

    // A sideways kick bends the chain, so a line laid once and never updated would no longer match
    // the links.
    BodyOf(rope, 6)->AddForce({3, 0}, ForceMode2D::Impulse);
    t.StepSeconds(0.5);
    for (size_t k = 0; k < drawer->points.size(); ++k) {
        Vector3 at = drawer->points[k]->position();
        EXPECT_NEAR(line->GetPosition(static_cast<int>(k)).x, at.x, 1e-4f) << k;
        EXPECT_NEAR(line->GetPosition(static_cast<int>(k)).y, at.y, 1e-4f) << k;
    }

    // The first point gone: the line is laid again from what is left.
    Object::Destroy(Link(rope, 0)->gameObject());
    // Time for the destruction to take effect and for the drawer to notice the missing point.
    Steps(2);
    // There was one point more than there are links. Losing the first link's point brings the two
    // numbers level.
    EXPECT_EQ(drawer->points.size(), rope->ropeSegments.size());
    EXPECT_EQ(line->positionCount(), static_cast<int>(rope->ropeSegments.size()));
}

}  // namespace
