// The particle rope: its sub-steps, its springs, how CreateRope lays a chain, ends tied to
// bodies of the level, and the content rope over a minute of play.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/ropes/Body.h"
#include "content/ropes/BodyRigid.h"
#include "content/ropes/DistanceConstrain.h"
#include "content/ropes/DynamicRope.h"
#include "engine/render/LineRenderer.h"
#include "tests/content/ContentTestWorld.h"

using QuorbelRope::Body;
using QuorbelRope::BodyRigid;
using QuorbelRope::DistanceConstrain;
using QuorbelRope::DynamicRope;
using QuorbelRope::Particle;

namespace {

// Length of a physics step in seconds. Fifty make one second, so ten steps are a fifth of a second
// and 60 * 50 steps are a minute.
constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Two ways to get a rope: FreeRope hands over ready particles before the rope wakes, so exact
// places and settings can be chosen, while EmptyRope is awake from the start and gets its chain
// from CreateRope or CreateTestRope.
class ParticleRopeTest : public ContentTestWorld {
protected:
    // A rope over free particles at the given places, woken as content wakes it.
    DynamicRope* FreeRope(const std::vector<Vector2>& at, int iterations, float airFriction = 0.05f,
                          float springConstant = 10000) {
        // The inactive holder keeps the new rope asleep. Its settings and spawnedObjects must be
        // complete before the holder is switched on, because waking is when the rope takes them
        // up.
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        GameObject* go = GameObject::Create("Rope", holder->transform());
        auto* rope = go->AddComponent<DynamicRope>();
        rope->iterations = iterations;
        rope->airFriction = airFriction;
        rope->springConstant = springConstant;
        for (size_t i = 0; i < at.size(); ++i) {
            GameObject* p = GameObject::Create("Body_" + std::to_string(i), go->transform());
            p->transform()->SetPosition(at[i]);
            auto* body = p->AddComponent<Body>();
            // The place is given twice, to the transform and to the body's own position field, so
            // that both agree when the rope wakes.
            body->position = at[i];
            body->mass = rope->particleMass;
            rope->spawnedObjects.emplace_back(p);
        }
        holder->SetActive(true);
        return rope;
    }
    // An empty rope for CreateRope to fill.
    DynamicRope* EmptyRope(int iterations = 12) {
        auto* rope = GameObject::Create("Rope")->AddComponent<DynamicRope>();
        rope->iterations = iterations;
        return rope;
    }
    // Index 0 is the first particle of the chain. On a rope tied at the top that is the anchor's
    // particle, so free particle i sits at index i + 1.
    static Vector2 At(DynamicRope* rope, size_t i) { return rope->Particles()[i]->Position(); }
};

// ---------------------------------------------------------------------------------------------
// Integration.

struct SubStepCase {
    const char* name;
    int iterations;
    // With n sub-steps the sum is g T^2 (n + 1) / (2n). One sub-step gives -9.81 * 0.0004 =
    // -0.003924, four give 5/8 of that, -0.0024525.
    float fallenAfterOneStep;  // a lone free particle from rest, without drag
};
// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const SubStepCase& c, std::ostream* os) {
    *os << c.name;
}

class SubStepTest : public ParticleRopeTest, public ::testing::WithParamInterface<SubStepCase> {};

// n sub-steps of h = T / n: v = k g h after the k-th, and the position sums them.
TEST_P(SubStepTest, APhysicsStepRunsExactlyItsSubSteps) {
    const SubStepCase& c = GetParam();
    // Air friction is 0 here, since drag would take the result off the closed formula.
    DynamicRope* rope = FreeRope({{0, 0}}, c.iterations, 0);
    Steps(1);
    // One and four sub-steps differ by about 0.0015 in the fall, far more than the tolerance, so a
    // wrong number of sub-steps shows up here.
    EXPECT_NEAR(At(rope, 0).y, c.fallenAfterOneStep, 1e-6f);
    // The speed after a whole step is g T = -0.1962 however the step is divided, so this holds for
    // each case while the fall differs.
    EXPECT_NEAR(rope->Particles()[0]->Velocity().y, kGravity * kStep, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Iterations, SubStepTest,
    ::testing::Values(SubStepCase{"One", 1, kGravity* kStep* kStep},
                      SubStepCase{"Four", 4, kGravity* kStep* kStep * 5 / 8},
                      SubStepCase{"BelowOneCountsAsOne", 0, kGravity* kStep* kStep}),
    [](const ::testing::TestParamInfo<SubStepCase>& info) { return info.param.name; });

TEST_F(ParticleRopeTest, IterationsBelowOneAreLoggedOnce) {
    FreeRope({{0, 0}}, -3);
    // Five steps make a message logged in each step count five instead of one.
    Steps(5);
    EXPECT_EQ(t.logs().Count("iterations -3 is below 1"), 1) << t.logs().Dump();
}

TEST_F(ParticleRopeTest, CoincidentParticlesExertNothingWhileApartTheySpring) {
    // Without gravity any motion must come from the springs, which lets the coincident pair be
    // compared with exact zeros.
    Physics2D::SetGravity({0, 0});
    // Two particles on one spot have no direction between them. Dividing by their distance of 0
    // would give NaN, so the spring has to leave them alone.
    DynamicRope* together = FreeRope({{1, 1}, {1, 1}}, 4);
    // The spring constant is lowered to 1 because the stretch is large: 1 - 0.4 = 0.6. At the
    // helper's default of 10000 a single step would throw the particles far past each other.
    DynamicRope* apart = FreeRope({{5, 0}, {6, 0}}, 4, 0.05f, 1);
    Steps(1);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(At(together, i), (Vector2{1, 1}));
        EXPECT_EQ(together->Particles()[i]->Velocity(), Vector2{});
    }
    // One unit apart against a rest length of 0.4 (soft springs): pulled together, as much
    // either way.
    Vector2 left = apart->Particles()[0]->Velocity();
    Vector2 right = apart->Particles()[1]->Velocity();
    EXPECT_GT(left.x, 0.05f);
    // Equal and opposite velocities show that the spring adds no net momentum to a pair of equal
    // masses.
    EXPECT_NEAR(right.x, -left.x, 1e-3f);
}

TEST_F(ParticleRopeTest, ADistanceConstraintPutsAParticleBackAndStopsIt) {
    Physics2D::SetGravity({0, 0});
    DynamicRope* rope = FreeRope({{0, 0}, {0, -3}}, 1);
    rope->springConstant = 0;
    // Each particle has a spring constant of its own, and the rope is already awake, so clearing
    // the rope's field alone would leave the particles springing.
    for (const auto& p : rope->particles) p->springConstant = 0;
    // Moving away at 5 the particle would go from 3 to about 3.1 units in one step. The constraint
    // must both bring it back to 1 and clear the velocity, or it would run out again in the next
    // step.
    rope->particles[1]->SetVelocity({0, -5});
    rope->constrains.push_back(std::make_unique<DistanceConstrain>(1.0f));
    Steps(1);
    EXPECT_NEAR(Vector2::Distance(At(rope, 0), At(rope, 1)), 1, 1e-5f);
    EXPECT_EQ(rope->particles[1]->Velocity(), Vector2{});
}

// ---------------------------------------------------------------------------------------------
// Laying a chain.

struct CreateCase {
    const char* name;
    Vector2 to;  // where the lower body stands; none when hasLower is false
    bool hasLower;
    float ropeLength;  // for a rope with a free end
    int freeParticles;
    // Distance between neighbours, the length divided by the number of free particles. With none,
    // the two ties are one whole length apart, as in the 0.3 case.
    float spacing;
};
void PrintTo(const CreateCase& c, std::ostream* os) {
    *os << c.name;
}

class CreateRopeTest : public ParticleRopeTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateRopeTest, CountAndSpacingFollowTheLength) {
    const CreateCase& c = GetParam();
    Rigidbody2D* anchor = Box("Anchor", "Default", {0, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    Rigidbody2D* crate = c.hasLower ? Box("Crate", "DynamicPhysicalObject", c.to) : nullptr;
    DynamicRope* rope = EmptyRope();
    rope->upperConnect = anchor;
    rope->lowerConnect = crate;
    rope->ropeLength = c.ropeLength;
    rope->CreateTestRope();

    // The upper end is always tied in these cases and has a particle of its own. A lower body adds
    // a second one at the back of the chain.
    size_t ties = c.hasLower ? 2 : 1;
    ASSERT_EQ(rope->Particles().size(), c.freeParticles + ties);
    ASSERT_EQ(rope->spawnedObjects.size(), c.freeParticles + ties);
    EXPECT_EQ(rope->spawnedObjects.front()->name(), "Body_Anchor");
    if (c.hasLower) {
        EXPECT_EQ(rope->spawnedObjects.back()->name(), "Body_Crate");
    }
    // A rope with a free end is laid straight down from its anchor, so its end is ropeLength below
    // the origin.
    Vector2 end = c.hasLower ? c.to : Vector2{0, -c.ropeLength};
    Vector2 dir = end.normalized();
    for (int i = 0; i < c.freeParticles; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rope->spawnedObjects[static_cast<size_t>(i) + 1]->name(),
                  "Body_" + std::to_string(i));
        Vector2 at = At(rope, static_cast<size_t>(i) + 1);
        // The first free particle is laid on the anchor itself and the last one a spacing short of
        // the lower end. For three units and seven particles they stand at 0, 3/7, and so on to
        // 18/7, about 2.57.
        Vector2 expected = dir * (c.spacing * static_cast<float>(i));
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.y, expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(rope->Particles()[static_cast<size_t>(i) + 1]->Mass(), 0.1f);
    }
    const auto& chain = rope->Particles();
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_NEAR(chain[i]->springLenght, c.spacing, 1e-5f);
        // Neighbour links must match the order of the list, with null at both ends; the forces of
        // a chain depend on who is next to whom.
        EXPECT_EQ(chain[i]->Previous(), i > 0 ? chain[i - 1].get() : nullptr);
        EXPECT_EQ(chain[i]->Next(), i + 1 < chain.size() ? chain[i + 1].get() : nullptr);
    }

    // Made again with the level, the same chain springs at two particle radii.
    GameObject* copy = Instantiate(rope->gameObject());
    auto* again = copy->GetComponent<DynamicRope>();
    ASSERT_EQ(again->Particles().size(), chain.size());
    for (const auto& p : again->Particles()) EXPECT_FLOAT_EQ(p->springLenght, 0.4f);
}

// A free particle takes 0.4 units of length. Three units hold 7.5 of them and give seven; an exact
// multiple gives one fewer, so two units hold five and give four. Below 0.4 only the ties are
// left.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CreateRopeTest,
    ::testing::Values(CreateCase{"BothEndsThreeApart", {0, -3}, true, 0, 7, 3.0f / 7},
                      CreateCase{"BothEndsDiagonal", {3, -4}, true, 0, 12, 5.0f / 12},
                      CreateCase{"FreeEndTwoLong", {}, false, 2, 4, 0.5f},
                      CreateCase{"TooShortForAFreeParticle", {0, -0.3f}, true, 0, 0, 0.3f},
                      CreateCase{"BothEndsOnOneSpot", {0, 0}, true, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CreateCase>& info) { return info.param.name; });

TEST_F(ParticleRopeTest, CreateRopeRefusesAMissingBodyAndParticlesOfNoSize) {
    Rigidbody2D* anchor = Box("Anchor", "Default", {0, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    DynamicRope* rope = EmptyRope();
    rope->ropeLength = 2;
    rope->CreateRope(nullptr, nullptr);
    EXPECT_TRUE(rope->Particles().empty());
    // Zero would make the division of the length by the particle size meaningless and a negative
    // size would give a negative count, so both are refused before anything is spawned.
    for (float size : {0.0f, -0.2f}) {
        rope->particleSize = size;
        rope->CreateRope(anchor, nullptr);
        EXPECT_TRUE(rope->Particles().empty()) << size;
        EXPECT_TRUE(rope->spawnedObjects.empty());
    }
    // Two messages for the two bad sizes: the call with no bodies is refused without this one.
    EXPECT_EQ(t.logs().Count("must be above 0; no rope is built"), 2) << t.logs().Dump();
}

// ---------------------------------------------------------------------------------------------
// Tied ends.

TEST_F(ParticleRopeTest, AStaticUpperEndStaysWhereItIs) {
    Rigidbody2D* anchor = Box("Anchor", "Default", {1, 2}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    DynamicRope* rope = EmptyRope();
    rope->upperConnect = anchor;
    rope->ropeLength = 2;
    rope->CreateTestRope();
    t.StepSeconds(2);
    EXPECT_EQ(anchor->position(), (Vector2{1, 2}));
    EXPECT_EQ(rope->Particles()[0]->Velocity(), Vector2{});
    // The last free particle is laid at 2 - 3 * 0.5 = 0.5, so being below that means the chain has
    // dropped from where it was laid while its anchor stayed.
    EXPECT_LT(At(rope, rope->Particles().size() - 1).y, 0.5f) << "the rest hangs below";
}

struct DivergeCase {
    const char* name;
    int iterations;
    // Whether the rope is expected to give up, which it does when its motion stops being finite.
    bool stops;
};
void PrintTo(const DivergeCase& c, std::ostream* os) {
    *os << c.name;
}

class DivergeTest : public ParticleRopeTest, public ::testing::WithParamInterface<DivergeCase> {};

// Four particles (the anchor, two free, a crate) at the default springs.
TEST_P(DivergeTest, StiffSpringsNeedSubStepsAndNothingInfiniteReachesABody) {
    const DivergeCase& c = GetParam();
    Rigidbody2D* anchor = Box("Anchor", "Default", {0, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    Rigidbody2D* crate = Box("Crate", "DynamicPhysicalObject", {0, -1.2f}, {0.4f, 0.4f});
    // The light crate follows the springs readily, so it would soon show any bad value passed on
    // to it.
    crate->SetMass(0.1f);
    DynamicRope* rope = EmptyRope(c.iterations);
    rope->upperConnect = anchor;
    rope->lowerConnect = crate;
    rope->CreateTestRope();
    ASSERT_EQ(rope->Particles().size(), 4u);
    // One sub-step is 0.02 s long, twelve are about 0.0017 s each. A stiff spring stepped too
    // coarsely overshoots by more each time until the numbers overflow.
    Steps(10);
    EXPECT_EQ(rope->stopped(), c.stops) << "within a fifth of a second";
    Steps(100);
    EXPECT_EQ(rope->stopped(), c.stops);
    EXPECT_TRUE(Finite(crate->position()));
    EXPECT_TRUE(Finite(crate->velocity()));
    // Counted after 110 steps, so a stopped rope must neither start again nor repeat its message.
    EXPECT_EQ(t.logs().Count("its motion is no longer finite"), c.stops ? 1 : 0) << t.logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(Iterations, DivergeTest,
                         ::testing::Values(DivergeCase{"OneSubStep", 1, true},
                                           DivergeCase{"TwelveSubSteps", 12, false}),
                         [](const ::testing::TestParamInfo<DivergeCase>& info) {
                             return info.param.name;
                         });

TEST_F(ParticleRopeTest, AParticleLetsGoOfABodyThatIsDestroyed) {
    Rigidbody2D* anchor = Box("Anchor", "Default", {0, 0}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    Rigidbody2D* crate = Box("Crate", "DynamicPhysicalObject", {0, -2}, {0.5f, 0.5f});
    DynamicRope* rope = EmptyRope();
    rope->upperConnect = anchor;
    rope->lowerConnect = crate;
    rope->CreateTestRope();
    size_t count = rope->Particles().size();
    Steps(10);
    Object::Destroy(crate->gameObject());
    Steps(1);
    // The destruction and the rope's answer to it need not fall in the same step, so two are run
    // before the chain is counted.
    Steps(1);
    ASSERT_EQ(rope->Particles().size(), count - 1);
    // The new last particle must forget the removed one; a pointer left here would feed a dead
    // neighbour into the next spring force.
    EXPECT_EQ(rope->Particles().back()->Next(), nullptr);
    t.StepSeconds(1);
    for (const auto& p : rope->Particles()) EXPECT_TRUE(Finite(p->Position()));
    EXPECT_FALSE(rope->stopped());
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

// ---------------------------------------------------------------------------------------------
// The content rope.

TEST_F(ParticleRopeTest, TheContentRopeStaysFiniteAndHangsAtItsLengthForAMinute) {
    GameObject* go = Spawn("Prefabs/Ropes/ParticleRopeWithCrate", {0, 5});
    ASSERT_NE(go, nullptr);
    auto* rope = go->transform()->Find("Rope")->GetComponent<DynamicRope>();
    auto* line = rope->GetComponent<LineRenderer>();
    Rigidbody2D* anchor = go->transform()->Find("Anchor")->GetComponent<Rigidbody2D>();
    Rigidbody2D* crate = go->transform()->Find("Crate")->GetComponent<Rigidbody2D>();
    ASSERT_GE(rope->iterations, 12);
    // Particles less one is the number of springs, each with a rest length of two particle radii.
    float rest = static_cast<float>(rope->Particles().size() - 1) * 2 * rope->particleSize;

    // The starting values make the first sample replace both bounds.
    float shortest = std::numeric_limits<float>::max(), longest = 0;
    for (int step = 0; step < 60 * 50; ++step) {
        Steps(1);
        if (step < 100) continue;  // it starts a little stretched and settles
        float d = Vector2::Distance(anchor->position(), crate->position());
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_FALSE(rope->stopped());
    for (const auto& p : rope->Particles()) EXPECT_TRUE(Finite(p->Position()));
    EXPECT_GT(shortest, rest - 0.15f);
    EXPECT_LT(longest, rest + 0.15f);
    // The distance alone would also fit a crate thrown up or sideways, so its height is checked as
    // well.
    EXPECT_LT(crate->position().y, anchor->position().y - rest * 0.8f) << "below the anchor";
    ASSERT_EQ(line->positionCount(), static_cast<int>(rope->Particles().size()));
    for (size_t k = 0; k < rope->Particles().size(); ++k) {
        Vector2 at = At(rope, k);
        // Exact equality is meant: the line has to be written from the same positions the
        // particles hold after the last step, with z at 0.
        EXPECT_EQ(line->GetPosition(static_cast<int>(k)), (Vector3{at.x, at.y, 0}));
    }
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
}

}  // namespace
