// The grenade, the spear and the steered missile on their real templates, in real Box2D.
#include <gtest/gtest.h>

#include <cmath>

#include "content/projectiles/GrenadeBehaviour.h"
#include "content/projectiles/SpearBehaviour.h"
#include "content/projectiles/TargetedMissile.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/LevelWorld.h"

namespace {

// Spawns grenades, spears and missiles into a level world with a camera, calls their methods and
// checks counters, velocities and positions after stepped time. Gravity stays on here unless a
// test switches it off for a body. The grenade count is static, shared by every grenade, and exact
// numbers can be expected of it because a new world starts it at zero.
class ThrownProjectilesTest : public ::testing::Test {
protected:
    ThrownProjectilesTest() { world.MakeCamera(8); }
    LevelWorld world;
};

TEST_F(ThrownProjectilesTest, TheGrenadeCounterFollowsCreationAndDestruction) {
    auto* a = world.Spawn("Prefabs/Projectiles/Grenade", {0, 0})->GetComponent<GrenadeBehaviour>();
    world.Spawn("Prefabs/Projectiles/Grenade", {1, 0});
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 2);
    Object::Destroy(a->gameObject());
    // Destroy takes effect at the end of the frame, so the count is read after a step.
    world.t.Step();
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 1);
    // Leaving the scene takes the other one along, and the count with it.
    ASSERT_TRUE(world.LoadScene("Sample"));
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
}

// Two worlds are needed one after the other, so the test builds them itself and does without the
// fixture. The inner scope ends the first before the second begins.
TEST(GrenadeRunTest, TheCounterStartsAfreshWithEachEngineRun) {
    {
        LevelWorld first;
        first.MakeCamera();
        first.Spawn("Prefabs/Projectiles/Grenade", {0, 0});
        GrenadeBehaviour::GRENADES_EXISTS = 5;  // as a run that ended mid-flight might leave it
    }
    LevelWorld second;
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
}

TEST_F(ThrownProjectilesTest, AGrenadeBlowsUpAtTheEndOfItsFusePushingWhatIsNear) {
    auto* grenade =
        world.Spawn("Prefabs/Projectiles/Grenade", {0, 0})->GetComponent<GrenadeBehaviour>();
    // Weightless, both bodies stay level and 1.5 apart until the fuse ends; that distance enters
    // the push checked below.
    grenade->PhysicalBody()->SetGravityScale(0);
    GameObject* crate = GameObject::Create("Crate");
    crate->SetLayer(16);
    crate->transform()->SetPosition({1.5f, 0});
    auto* body = crate->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // An impulse of 7500 on a mass of 7500 gives a speed of 1, the number expected at the end.
    body->SetMass(7500);
    crate->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    world.t.StepSeconds(2.4);
    // The fuse is bracketed: nothing has happened after 2.4 seconds, and by 2.6 the grenade is
    // gone.
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 1);
    EXPECT_EQ(body->velocity(), Vector2{});
    world.t.StepSeconds(0.2);
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
    // An impulse of 1.5 × 5000 away from the grenade.
    EXPECT_NEAR(body->velocity().x, 1, 1e-3f);
}

TEST_F(ThrownProjectilesTest, AGrenadeOutsideTheBoxIsGone) {
    world.Spawn("Prefabs/Projectiles/Grenade", {0, 30});
    world.t.Step();
    EXPECT_EQ(GrenadeBehaviour::GRENADES_EXISTS, 0);
}

TEST_F(ThrownProjectilesTest, OnlyTheSpearFollowsAPath) {
    auto* grenade = world.Spawn("Prefabs/Projectiles/Grenade", {0, 0})->GetComponent<IBullet>();
    grenade->ShootOnPath({{0, 0, 0}, {1, 1, 0}}, 20);
    EXPECT_TRUE(world.t.logs().Contains(LogLevel::Error, "not implemented"));

    auto* spear = world.Spawn("Prefabs/Projectiles/Spear", {-4, 0})->GetComponent<SpearBehaviour>();
    // The path is symmetrical about its middle point (0, 2), so half of the time puts the spear
    // near the top.
    spear->ShootOnPath({{-4, 0, 0}, {0, 2, 0}, {4, 0, 0}}, 20);
    world.t.StepSeconds(2.5);  // half-way along
    Vector3 at = spear->transform()->position();
    EXPECT_NEAR(at.x, 0, 0.3f);
    EXPECT_NEAR(at.y, 2, 0.3f);
    // Heading right along the top of the arc: the head, on −x, points right.
    EXPECT_NEAR(spear->transform()->right().x, -1, 0.05f);
    world.t.StepSeconds(3);
    EXPECT_NEAR(spear->transform()->position().x, 4, 1e-3f) << "it stays at the end";
}

TEST_F(ThrownProjectilesTest, AThrownSpearTurnsItsHeadAlongItsFlight) {
    auto* spear = world.Spawn("Prefabs/Projectiles/Spear", {0, 0})->GetComponent<SpearBehaviour>();
    spear->Shoot({5, 5, 0});
    EXPECT_NEAR(spear->PhysicalBody()->velocity().x, 5, 1e-3f);
    world.t.Step(30);
    Vector2 v = spear->PhysicalBody()->velocity();
    // The head is on −x, hence the minus. A dot product above 0.99 keeps it within about 8 degrees
    // of the flight.
    Vector2 head = -spear->transform()->right();
    EXPECT_GT(Vector2::Dot(head, v.normalized()), 0.99f);
    EXPECT_LT(v.y, 0) << "falling by now";
}

TEST_F(ThrownProjectilesTest, AMissileWaitsOutOfTheSimulationAndVanishesOnADeathLayer) {
    auto* missile =
        world.Spawn("Prefabs/Projectiles/Missile", {0, 0})->GetComponent<TargetedMissile>();
    EXPECT_FALSE(missile->MissleRB->simulated());
    missile->SetOff();
    EXPECT_TRUE(missile->setOff);
    EXPECT_TRUE(missile->MissleRB->simulated());
    missile->MissleRB->SetVelocity({0, -10});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, -1.5f});
    // The wall's top face is at −1.5 + 0.5 = −1, a tenth of a second away at speed 10.
    wall->AddComponent<BoxCollider2D>()->SetSize({4, 1});
    world.t.Step(10);
    // Searched by type, since the missile pointer must not be used once the object is gone.
    EXPECT_TRUE(Object::FindObjectsOfType<TargetedMissile>().empty());
}

}  // namespace
