// The hero's ricochet bullet and the props that act on flying projectiles, on their real
// templates in Box2D.
#include <gtest/gtest.h>

#include <string>

#include "content/projectiles/ArkebuzBulletBehavior.h"
#include "content/projectiles/BulletBehaviour.h"
#include "content/projectiles/BulletPathChanger.h"
#include "content/projectiles/ReflectShield.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/events/GameActions.h"
#include "level/hero/CharacterShotgunShoot.h"
#include "tests/support/LevelWorld.h"

namespace {

constexpr int kDefaultLayer = 0;
constexpr int kEnemyLayer = 9;
constexpr int kGrenadeLayer = 12;

// Rides on a bullet and notes its collisions where the test can read them after it is gone.
class CollisionProbe : public MonoBehaviour {
public:
    // Points at a counter owned by the test and has to be set before the first step that can bring
    // a contact, because the handler writes through it without a null check. The counter lives in
    // the test body, so its total can still be read once the bullet and the probe on it are
    // destroyed.
    int* seen = nullptr;
    void OnCollisionEnter2D(const Collision2D&) override { ++*seen; }
};

// Every test gets its own world with a camera of half-height 8. The helpers put colliders and
// projectiles into the running scene, and nothing moves until the test steps world.t. The bullets
// under test can be destroyed during a step, so tests that expect this hold a Ref, which turns
// false, and leave the raw pointer alone afterwards.
class BulletTest : public ::testing::Test {
protected:
    // CollisionProbe is declared here and not in the game code, so it is registered before a test
    // adds one to a bullet.
    BulletTest() {
        TypeRegistry::Instance().Register<CollisionProbe>("Tests.CollisionProbe");
        world.MakeCamera(8);
    }

    // Spawns and shoots at once but runs no step, so the caller can still attach a probe or take a
    // Ref before the first contact. The length of aim matters as well as its direction: a unit aim
    // flies at 25, an aim of length 2 starts at 50.
    BulletBehaviour* Fire(Vector2 at, Vector3 aim) {
        GameObject* go = world.Spawn("Prefabs/Projectiles/Bullet", {at.x, at.y});
        auto* bullet = go->GetComponent<BulletBehaviour>();
        bullet->Shoot(aim);
        return bullet;
    }
    // Gives the object a collider and no Rigidbody2D, so it serves as fixed scenery.
    static GameObject* Wall(const std::string& name, Vector2 at, Vector2 size,
                            int layer = kDefaultLayer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    // A closed box of walls, inside (−w/2, −h/2) to (w/2, h/2).
    static void Box(float w, float h) {
        // The walls are 0.5 thick and their centres lie 0.25 outside the box, which puts the inner
        // faces exactly on its edge: with h = 3 the top wall is centred at 1.75 and its underside
        // is at 1.5. The extra unit of length makes the walls overlap at the corners, so no bullet
        // slips out there.
        Wall("Top", {0, h / 2 + 0.25f}, {w + 1, 0.5f});
        Wall("Bottom", {0, -h / 2 - 0.25f}, {w + 1, 0.5f});
        Wall("Left", {-w / 2 - 0.25f, 0}, {0.5f, h + 1});
        Wall("Right", {w / 2 + 0.25f, 0}, {0.5f, h + 1});
    }
    // A loose body on a layer, moving at a velocity, without gravity.
    static Rigidbody2D* Body(const std::string& name, Vector2 at, Vector2 velocity, int layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<Rigidbody2D>();
        // Without gravity the velocity stays as given until something touches the body, so the
        // tests can compare it with exact expected values.
        body->SetGravityScale(0);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.15f);
        body->SetVelocity(velocity);
        return body;
    }

    LevelWorld world;
};

TEST_F(BulletTest, ALongAimFliesAtFiftyUntilTheFirstBounceThenAtTwentyFive) {
    // The underside of the ceiling is at 3.75. At 50 units a second the bullet gets there in under
    // 0.08 s, so the 0.2 s below cover the bounce and leave the bullet on its way down, with
    // nothing else to hit.
    Wall("Ceiling", {0, 4}, {6, 0.5f});
    BulletBehaviour* bullet = Fire({0, 0}, {0, 2, 0});
    world.t.Step();
    EXPECT_NEAR(bullet->body->velocity().y, 50, 1e-3f);
    // An upward flight gives a rotation of 90 degrees, so the bullet's local x axis is the one
    // that points along its course.
    EXPECT_NEAR(bullet->transform()->eulerAngles().z, 90, 1e-3f);
    world.t.StepSeconds(0.2);
    EXPECT_EQ(bullet->bulletCollisionsCount, 1);
    EXPECT_NEAR(bullet->body->velocity().magnitude(), 25, 1e-3f);
    EXPECT_LT(bullet->body->velocity().y, 0);
}

// The bounces a bullet lives for are its template's: a stage gives its hero's weapon a bullet
// template of its own to make a shot less forgiving.
struct BounceCase {
    const char* name;
    const char* bullet;
    // Counts the fatal collision too: with 3 the bullet rebounds twice and is gone at the third
    // contact.
    int collisions;
};

class BulletBounceTest : public BulletTest, public testing::WithParamInterface<BounceCase> {};

TEST_P(BulletBounceTest, InAClosedBoxTheBulletDiesAtItsTemplatesCollision) {
    const BounceCase& c = GetParam();
    Box(5, 3);
    int collisions = 0;
    GameObject* go = world.Spawn(c.bullet, {0, 0});
    ASSERT_TRUE(go) << c.bullet;
    auto* bullet = go->GetComponent<BulletBehaviour>();
    ASSERT_TRUE(bullet);
    // The aim has length 1 (0.64 + 0.36), so the bullet flies at 25 from the start and the speed
    // check in the loop holds before the first bounce as well. Its slant makes it meet both pairs
    // of walls.
    bullet->Shoot({0.8f, 0.6f, 0});
    bullet->gameObject()->AddComponent<CollisionProbe>()->seen = &collisions;
    Ref<BulletBehaviour> alive = bullet;
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 1);
    // The clock limit ends the loop if the bullet never dies. The bullet crosses at 20 units a
    // second sideways and 15 upwards, about nine contacts a second in a 5 by 3 box, so even twenty
    // collisions need only a little over two seconds.
    while (alive && world.t.clock().Now() < 20) {
        world.t.Step();
        // The step just taken may have destroyed the bullet, so the Ref is asked again before its
        // body is read.
        if (alive) {
            EXPECT_LT(collisions, c.collisions);
            EXPECT_NEAR(alive->body->velocity().magnitude(), 25, 0.01f);
        }
    }
    EXPECT_FALSE(alive);
    // Equality shows that the probe also heard the last contact, the one that killed the bullet.
    EXPECT_EQ(collisions, c.collisions);
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, BulletBounceTest,
    testing::Values(BounceCase{"Standard", "Prefabs/Projectiles/Bullet", 20},
                    BounceCase{"ThreeBounces", "Prefabs/Projectiles/BulletThreeBounces", 3}),
    [](const testing::TestParamInfo<BounceCase>& info) { return std::string(info.param.name); });

TEST_F(BulletTest, WhileDestroyBulletsIsSetABulletDiesAtItsThirdCollision) {
    Box(5, 3);
    // The switch is static and stays on when this test ends; BulletRunTest checks that a new world
    // turns it off again. The same template lives for twenty collisions while the switch is off.
    BulletBehaviour::DESTROY_BULLETS = true;
    int collisions = 0;
    BulletBehaviour* bullet = Fire({0, 0}, {0.8f, 0.6f, 0});
    bullet->gameObject()->AddComponent<CollisionProbe>()->seen = &collisions;
    Ref<BulletBehaviour> alive = bullet;
    world.t.StepUntil([&] { return !alive; }, 5);
    EXPECT_EQ(collisions, 3);
}

TEST_F(BulletTest, ABulletLeavingTheBoxAroundTheOriginIsDestroyed) {
    // Half-height 8 and a portrait aspect: |x| may reach 8, |y| 8 ÷ 0.5625.
    BulletBehaviour* sideways = Fire({7.9f, 0}, {1, 0, 0});
    // The upper limit is about 14.22. At 25 units a second a step of 0.02 s covers 0.5, so this
    // bullet is at 14.1 after one step, still inside, and beyond the limit after the next. The
    // sideways one goes from 7.9 to 8.4 and is out at once.
    BulletBehaviour* upwards = Fire({0, 13.6f}, {0, 1, 0});
    Ref<BulletBehaviour> a = sideways, b = upwards;
    world.t.Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    world.t.Step(2);
    EXPECT_FALSE(b);
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
}

// The angle is in degrees, clockwise from the changer's own up axis, and exit is the unit
// direction expected in world space. With reflectAngle 90 and the changer turned by 90, its up
// axis points left, and a clockwise quarter turn from there gives (0, 1).
struct ChangerCase {
    const char* name;
    float reflectAngle;
    float changerRotation;
    Vector2 exit;
};

class PathChangerTest : public BulletTest, public ::testing::WithParamInterface<ChangerCase> {};

TEST_P(PathChangerTest, ABulletHittingAnyColliderUnderItLeavesAlongItsExitAtTwentyFive) {
    const ChangerCase& c = GetParam();
    GameObject* changer = GameObject::Create("Changer");
    changer->transform()->SetPosition({0, 2});
    changer->transform()->SetEulerAngles({0, 0, c.changerRotation});
    GameObject* part = GameObject::Create("Rotation", changer->transform());
    part->transform()->SetLocalPosition({});
    // The collider sits on a child and not on the object that carries BulletPathChanger, so the
    // test covers contacts that reach the changer through its hierarchy.
    GameObject* pad = GameObject::Create("Pad", changer->transform());
    pad->transform()->SetLocalPosition({});
    pad->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* path = changer->AddComponent<BulletPathChanger>();
    path->reflectAngle = c.reflectAngle;
    path->rotationPart = part->transform();
    // The changer has its settings and one step behind it before a bullet is in flight.
    world.t.Step();

    BulletBehaviour* bullet = Fire({0, -1}, {0, 1, 0});
    // The bullet starts 2.6 units below the pad's lower edge and needs about a tenth of a second,
    // so the limit of one second is only reached if it misses. The three steps afterwards show
    // that the exit course holds after the contact.
    world.t.StepUntil([&] { return bullet->bulletCollisionsCount > 0; }, 1);
    world.t.Step(3);
    Vector2 v = bullet->body->velocity();
    EXPECT_NEAR(v.x, c.exit.x * 25, 1e-2f);
    EXPECT_NEAR(v.y, c.exit.y * 25, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathChangerTest,
                         ::testing::Values(ChangerCase{"StraightOnAlongItsUp", 0, 180, {0, -1}},
                                           ChangerCase{
                                               "NinetyDegreesClockwiseGoesRight", 90, 0, {1, 0}},
                                           ChangerCase{"TurnedChangerTurnsItsExit", 90, 90, {0, 1}},
                                           ChangerCase{"AnticlockwiseGoesLeft", -90, 0, {-1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShieldCase {
    const char* name;
    float shieldRotation;
    int layer;
    Vector2 velocity;
    Vector2 after;
    int events;
};

class ReflectShieldTest : public BulletTest, public ::testing::WithParamInterface<ShieldCase> {};

// Only the part of the velocity along the shield's x axis is reversed. Turned by 90 degrees that
// axis points up, so (1, -5) becomes (1, 5); unturned, (6, 0) becomes (-6, 0). Bodies on the other
// layers keep their velocity unchanged, so the shield does not push them either.
TEST_P(ReflectShieldTest, MirrorsBulletsAndGrenadesAtItsOwnXAxis) {
    const ShieldCase& c = GetParam();
    GameObject* shield = world.Spawn("Prefabs/Props/ReflectShield", {0, 0}, c.shieldRotation);
    ASSERT_TRUE(shield->GetComponent<ReflectShield>());
    int events = 0;
    Delegate<> count{[&] { ++events; }};
    // The event is static and the delegate captures a local, so it has to be removed before the
    // test returns. The checks that follow are EXPECTs, which do not leave the test early and skip
    // the removal.
    GameActions::OnCoachBoardHit.Add(count);
    world.t.Step();
    // Starts the body 0.6 units back along its own course, so that it heads for the shield's
    // centre whatever its direction. Even the slowest case, 4 units a second, covers 1.2 units in
    // the 0.3 s.
    Vector2 start = c.velocity.normalized() * -0.6f;
    Rigidbody2D* body = Body("Thrown", start, c.velocity, c.layer);
    world.t.StepSeconds(0.3);
    EXPECT_NEAR(body->velocity().x, c.after.x, 1e-3f);
    EXPECT_NEAR(body->velocity().y, c.after.y, 1e-3f);
    EXPECT_EQ(events, c.events);
    GameActions::OnCoachBoardHit.Remove(count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReflectShieldTest,
    ::testing::Values(
        ShieldCase{
            "AFallingGrenadeGoesBackUpAtAnUprightShield", 90, kGrenadeLayer, {1, -5}, {1, 5}, 1},
        ShieldCase{"ABulletIsSentBackAlongTheShieldsAxis", 0, 8, {6, 0}, {-6, 0}, 1},
        ShieldCase{"AnEnemysBodyPassesUntouched", 90, kEnemyLayer, {1, -5}, {1, -5}, 0},
        ShieldCase{"AnyOtherBodyPassesUntouched", 0, kDefaultLayer, {4, 0}, {4, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct GlassCase {
    const char* name;
    int layer;
    float speed;
    bool rings;
};

class GlassTest : public BulletTest, public ::testing::WithParamInterface<GlassCase> {};

TEST_P(GlassTest, RingsForBulletsAtAnySpeedAndForOthersAboveFour) {
    const GlassCase& c = GetParam();
    GameObject* glass = world.Spawn("Prefabs/Props/BulletproofGlass", {0, 0});
    world.t.Step();
    // The cast holds because the test world runs on the silent backend, which records sounds
    // instead of playing them. Clearing the record leaves only what the thrown body causes.
    auto& audio = static_cast<SilentAudioBackend&>(AudioModule::Require().backend());
    audio.ClearPlayed();
    Body("Thrown", {-0.5f, 0}, {c.speed, 0}, c.layer);
    // Long enough for the slowest case: 1.5 × 0.4 = 0.6 units take the front of the circle from
    // -0.35 to past the glass's centre.
    world.t.StepSeconds(0.4);
    EXPECT_EQ(audio.played().size(), c.rings ? 1u : 0u);
    EXPECT_TRUE(glass->GetComponent<BoxCollider2D>()->enabled());  // it never breaks
}

INSTANTIATE_TEST_SUITE_P(Cases, GlassTest,
                         ::testing::Values(GlassCase{"ASlowBullet", 8, 1.5f, true},
                                           GlassCase{"AFastBullet", 8, 25, true},
                                           GlassCase{"ASlowCrate", 16, 3, false},
                                           GlassCase{"AFastCrate", 16, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletTest, TheCountersAreBackToZeroOnceTheSceneUnloads) {
    ASSERT_TRUE(world.LoadScene("AimSandbox"));
    world.pointer.Press({2.6f, 1.35f});
    world.pointer.Release({2.6f, 1.35f});
    GameObject* hero = world.Spawn("Prefabs/Heroes/ArkebuzHero", {2, -5});
    auto* shotgun = hero->GetComponent<CharacterShotgunShoot>();
    world.t.Step();
    shotgun->OnAimBegin({0, 1, 0});
    shotgun->OnAimEnd({0, 1, 0});
    shotgun->Shoot();
    // Both counters must be above zero here, or the zeros after the next load would prove nothing.
    // Loading the other scene removes projectiles that never reached their last collision, so the
    // counters have to fall on that path too.
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 1);
    EXPECT_EQ(ArkebuzBulletBehavior::BULLETS_EXISTS, 5);
    ASSERT_TRUE(world.LoadScene("Sample"));
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
    EXPECT_EQ(ArkebuzBulletBehavior::BULLETS_EXISTS, 0);
}

TEST(BulletRunTest, CountersAndSwitchesStartAfreshWithEachEngineRun) {
    {
        // The inner scope ends the first world before the second is built. The values differ from
        // the defaults, so a static that survived would show up below.
        LevelWorld first;
        BulletBehaviour::BULLETS_EXISTS = 3;
        BulletBehaviour::DESTROY_BULLETS = true;
        BulletBehaviour::bulletSpeed = 10;
        ArkebuzBulletBehavior::BULLETS_EXISTS = 2;
    }
    LevelWorld second;
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
    EXPECT_FALSE(BulletBehaviour::DESTROY_BULLETS);
    EXPECT_EQ(BulletBehaviour::bulletSpeed, 25);
    EXPECT_EQ(ArkebuzBulletBehavior::BULLETS_EXISTS, 0);
}

TEST_F(BulletTest, ShootOnPathIsNotImplementedForBulletsAndPellets) {
    // Both projectiles are fetched through their shared interface, so one loop checks the two
    // separate implementations.
    auto* bullet = world.Spawn("Prefabs/Projectiles/Bullet", {0, 0})->GetComponent<IBullet>();
    auto* pellet = world.Spawn("Prefabs/Projectiles/Pellet", {1, 0})->GetComponent<IBullet>();
    for (IBullet* projectile : {bullet, pellet}) {
        // Cleared on each pass, or the bullet's error message would also satisfy the check for the
        // pellet.
        world.t.logs().Clear();
        projectile->ShootOnPath({{0, 0, 0}, {1, 1, 0}}, 5);
        EXPECT_TRUE(world.t.logs().Contains(LogLevel::Error, "ShootOnPath"))
            << world.t.logs().Dump();
        EXPECT_TRUE(world.t.logs().Contains("not implemented"));
        world.t.Step();
        // The call must do nothing beyond logging: after a step the projectile still has no
        // velocity.
        EXPECT_EQ(projectile->GetComponent<Rigidbody2D>()->velocity().magnitude(), 0);
    }
}

}  // namespace
