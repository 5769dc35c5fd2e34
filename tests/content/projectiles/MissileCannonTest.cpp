// The steered missile's bites and blast, the rocket, the cannon and its ball.
#include <gtest/gtest.h>

#include <vector>

#include "content/explosives/Explodable.h"
#include "content/projectiles/Cannon.h"
#include "content/projectiles/CannonBall.h"
#include "content/projectiles/RocketBehaviour.h"
#include "content/projectiles/TargetedMissile.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// Tests that count blasts through a game event and find spawned effects by name. Missiles, balls
// and rockets can be destroyed by their own impact, so the tests look for survivors in the scene
// or check a Ref.
class MissileCannonTest : public ContentTestWorld {
protected:
    MissileCannonTest() {
        MainCamera();
        GameActions::OnExplosionBoxDestroyed += Delegate<>([this] { ++blasts; });
    }

    // The velocity is written after SetOff, so the missile starts with the value the test chose.
    TargetedMissile* Missile(const std::string& kind, Vector2 at, Vector2 velocity) {
        auto* missile = Spawn("Prefabs/Projectiles/" + kind, at)->GetComponent<TargetedMissile>();
        missile->SetOff();
        missile->MissleRB->SetVelocity(velocity);
        return missile;
    }
    // Compares the whole name, so spawned effects are looked up with their "(Clone)" suffix.
    // Walking the transforms visits each object once.
    static int Named(const std::string& name) {
        int n = 0;
        for (Transform* t : Object::FindObjectsOfType<Transform>())
            n += t->gameObject()->name() == name;
        return n;
    }

    int blasts = 0;
};

TEST_F(MissileCannonTest, ABitingMissileBitesThreeEnemiesAndFliesOn) {
    for (float x : {0.f, 1.5f, 3.f}) {
        GameObject* enemy =
            Box("Enemy", "Enemy", {x, 0}, {0.4f, 0.4f}, RigidbodyType2D::Static)->gameObject();
        // Triggers report the contact but do not block, which is why the missile can bite all
        // three and keep its speed.
        enemy->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    }
    TargetedMissile* missile = Missile("Missile", {-1.5f, 0}, {10, 0});
    Ref<TargetedMissile> alive = missile;
    Audio().ClearPlayed();
    // 5.5 units of flight, from -1.5 to 4, beyond the last enemy at 3.
    t.StepSeconds(0.55);
    EXPECT_EQ(Named("Bite(Clone)"), 3);
    EXPECT_TRUE(alive);
    EXPECT_NEAR(missile->MissleRB->velocity().x, 10, 1e-3f);
    EXPECT_EQ(blasts, 0);
}

TEST_F(MissileCannonTest, AnExplodingMissileBlowsUpOnceForTwoContactsInOneStep) {
    std::vector<Vector2> heard;
    // The two boxes leave a gap of 0.2 around the missile's path, so it meets both in the same
    // step. Their large mass keeps them almost still.
    for (float y : {0.25f, -0.25f}) {
        Rigidbody2D* enemy = Box("Enemy", "Enemy", {0.6f, y}, {0.3f, 0.3f});
        enemy->SetGravityScale(0);
        enemy->SetMass(5000);
        enemy->gameObject()->AddComponent<Explodable>()->OnExplosionEvent.AddListener(
            enemy, [&heard](Vector2 f) { heard.push_back(f); });
    }
    Missile("ExplodingMissile", {0, 0}, {10, 0});
    Steps(10);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(heard.size(), 2u) << "each receiver once";
    EXPECT_EQ(Named("Explosion(Clone)"), 1);
    EXPECT_TRUE(Object::FindObjectsOfType<TargetedMissile>().empty());
}

TEST_F(MissileCannonTest, ALayerInBothMasksMakesTheMissileVanishWithoutABlast) {
    Box("Wall", "Default", {1, 0}, {0.4f, 2}, RigidbodyType2D::Static);
    TargetedMissile* missile = Missile("ExplodingMissile", {0, 0}, {10, 0});
    // Default is now in the kill mask as well as in the mask that makes the missile explode, and
    // the kill mask takes precedence. It is set before the first step, so it already applies to
    // the contact.
    missile->KillMask = LayerMask::GetMask({"Default", "Enemy"});
    Steps(10);
    EXPECT_TRUE(Object::FindObjectsOfType<TargetedMissile>().empty());
    EXPECT_EQ(blasts, 0);
    EXPECT_EQ(Named("Explosion(Clone)"), 0);
}

TEST_F(MissileCannonTest, TheCannonSwingsBetweenItsBoundsAndSnapsBackPastThem) {
    GameObject* go = Spawn("Prefabs/Props/Cannon", {0, 0});
    // The bounds are startAngle ± rotationAngle, here 10 and 50.
    auto* cannon = go->GetComponent<Cannon>();
    cannon->startAngle = 30;
    cannon->rotationAngle = 20;
    cannon->rotationSpeed = 90;
    Steps(1);  // its first frame starts at 30, then one step of 1.8 degrees
    EXPECT_NEAR(cannon->currentAngle, 31.8f, 1e-3f);
    // One step of 1.8 goes to 50.9, past the upper bound. The barrel is drawn there, with its
    // fixed offset of 90, before the angle is set back to 50 and the direction turns; the next
    // step goes down to 48.2.
    cannon->currentAngle = 49.1f;
    Steps(1);
    EXPECT_NEAR(cannon->barrelTransform->eulerAngles().z, 140.9f, 1e-3f) << "shows 50.9 once";
    EXPECT_FLOAT_EQ(cannon->currentAngle, 50);
    EXPECT_EQ(cannon->rotationDirection, -1);
    Steps(1);
    EXPECT_NEAR(cannon->barrelTransform->eulerAngles().z, 48.2f + 90, 1e-3f);
    float low = 1000, high = -1000;
    // 200 steps of 1.8 make 360 degrees of travel, more than four full swings of 80, so both
    // bounds are reached. They are matched exactly because the stored angle is set back to the
    // bound each time.
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        low = std::min(low, cannon->currentAngle);
        high = std::max(high, cannon->currentAngle);
    }
    EXPECT_FLOAT_EQ(low, 10);
    EXPECT_FLOAT_EQ(high, 50);
}

TEST_F(MissileCannonTest, ACannonBallPushesNearAndFarAlikeOnceItEntersATrigger) {
    Physics2D::SetGravity({0, 0});
    auto* ball = Spawn("Prefabs/Projectiles/CannonBall", {0, 0})->GetComponent<CannonBall>();
    ball->explosionForce = 40;
    // The names refer to the place of the blast, not the start. The ball bursts as it reaches the
    // sensor's lower edge at 1.1, about 0.5 from this box and well over a unit from the other.
    Rigidbody2D* near = Box("Near", "DynamicPhysicalObject", {0.5f, 1}, {0.1f, 0.1f});
    Rigidbody2D* far = Box("Far", "DynamicPhysicalObject", {0, -0.4f}, {0.1f, 0.1f});
    std::vector<Vector2> heard;
    far->gameObject()->AddComponent<Explodable>()->OnExplosionEvent.AddListener(
        far, [&heard](Vector2 f) { heard.push_back(f); });
    Box("Sensor", "Default", {0, 1.2f}, {1, 0.2f}, RigidbodyType2D::Static)
        ->GetComponent<BoxCollider2D>()
        ->SetIsTrigger(true);
    ball->SetVelocity(10);  // along its up axis, into the sensor
    EXPECT_NEAR(ball->rigidbody->velocity().y, 10, 1e-3f);
    Steps(10);
    EXPECT_TRUE(Object::FindObjectsOfType<CannonBall>().empty());
    EXPECT_NEAR(near->velocity().magnitude(), far->velocity().magnitude(), 0.05f);
    // Rules out that the two speeds agree only because neither box was pushed.
    EXPECT_GT(near->velocity().magnitude(), 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].magnitude(), 40, 1e-2f);
}

TEST_F(MissileCannonTest, ARocketIgnoresAnEnemyWhileYoungAndIsPutOutByTheSwitch) {
    Physics2D::SetGravity({0, 0});
    auto rocket = [](Vector2 at) {
        GameObject* go = GameObject::Create("Rocket");
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        return go->AddComponent<RocketBehaviour>();
    };
    // The rocket's speed and blast settings are static and shared by both rockets, so they are set
    // before the first one is shot.
    RocketBehaviour::rocketSpeed = 10;
    RocketBehaviour::explosionRadius = 2;
    RocketBehaviour::explosionPower = 100;
    RocketBehaviour* young = rocket({0, 0});
    Box("Enemy", "Enemy", {0.6f, 0}, {0.3f, 0.3f}, RigidbodyType2D::Static);
    young->ShootRocket({1, 0});
    EXPECT_EQ(RocketBehaviour::ROCKETS_EXISTS, 1);
    Steps(5);
    EXPECT_FALSE(young->exploding);
    // The enemy's face is 0.35 from the rocket's front, two steps of flight at 10 units a second.
    // The count proves that the contact took place and was ignored, not missed.
    EXPECT_EQ(young->rocketCollisionsCount, 1);

    RocketBehaviour::DESTROY_ROCKETS = true;
    RocketBehaviour* other = rocket({0, 3});
    Box("Wall", "Default", {0, 3.6f}, {2, 0.3f}, RigidbodyType2D::Static);
    other->ShootRocket({0, 1});
    Steps(5);
    EXPECT_FALSE(other->exploding);
    EXPECT_FALSE(other->GetComponent<Rigidbody2D>()->simulated()) << "put out";
    t.StepSeconds(1.1);
    // The one left is the young rocket; 1.1 s is just over the delay after which the other is
    // removed.
    EXPECT_EQ(RocketBehaviour::ROCKETS_EXISTS, 1) << "put out, then gone a second later";
}

}  // namespace
