// Explosive and breakable crates, walls and switches on their real templates, in real Box2D.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/explosives/DestructableButton.h"
#include "content/explosives/DestructibleBox.h"
#include "content/explosives/DestructibleWall.h"
#include "content/explosives/Explodable.h"
#include "content/explosives/ExplosionBox.h"
#include "content/projectiles/BulletBehaviour.h"
#include "foundation/save/UserPreferences.h"
#include "tests/content/ContentTestWorld.h"

namespace {

class ExplosivesTest : public ContentTestWorld {
protected:
    ExplosivesTest() {
        MainCamera();
        // Blasts are kept as times and not as a number, so that a test can measure the gap between
        // two of them as well as count them.
        GameActions::OnExplosionBoxDestroyed +=
            Delegate<>([this] { blasts.push_back(Time::time()); });
        GameActions::OnBoxDestroyed += Delegate<>([this] { ++broken; });
    }

    // A crate floating where it is put, so only blasts move it.
    ExplosionBox* Crate(Vector2 at) {
        auto* crate = Spawn("Prefabs/Props/ExplosionBox", at)->GetComponent<ExplosionBox>();
        crate->physicalBody->SetGravityScale(0);
        return crate;
    }
    // A floating body that every blast force it hears is written to.
    Rigidbody2D* Listener(const std::string& layer, Vector2 at, std::vector<Vector2>& heard,
                          float mass = 5000) {
        Rigidbody2D* body = Box("Target", layer, at, {0.1f, 0.1f});
        body->SetGravityScale(0);
        // The default mass equals the factor of the blast's impulse, so the speed a body gains
        // reads directly as its offset from the crate.
        body->SetMass(mass);
        // The vector is captured by reference and has to outlive the blasts, so tests declare it
        // before they call Explode.
        body->gameObject()->AddComponent<Explodable>()->OnExplosionEvent.AddListener(
            body, [&heard](Vector2 force) { heard.push_back(force); });
        return body;
    }
    // A body on a layer flying into what stands at `at` from 1.5 units to its left.
    Rigidbody2D* Thrown(const std::string& layer, Vector2 at, float speed) {
        // Without gravity the body keeps its height and speed until it hits: at 6 units a second
        // it needs at most 0.25 seconds to arrive.
        Rigidbody2D* body = Box("Thrown", layer, {at.x - 1.5f, at.y}, {0.2f, 0.2f});
        body->SetGravityScale(0);
        body->SetVelocity({speed, 0});
        return body;
    }

    std::vector<float> blasts;
    int broken = 0;
};

TEST_F(ExplosivesTest, ACrateTellsItsOwnReceiverAZeroVectorAndBlowsUpOnce) {
    ExplosionBox* crate = Crate({0, 0});
    std::vector<Vector2> heard;
    // Added beside the receiver that the template already wires to ExplodeDelayed. The crate's own
    // blast reaches both, so this is also where a second explosion could start.
    crate->GetComponent<Explodable>()->OnExplosionEvent.AddListener(
        crate, [&heard](Vector2 force) { heard.push_back(force); });
    crate->Explode(0);
    EXPECT_TRUE(crate->exploding);
    EXPECT_TRUE(blasts.empty()) << "a delay of 0 still waits for the next frame";
    Steps(10);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Vector2{});
    EXPECT_EQ(blasts.size(), 1u) << "its receiver, wired to ExplodeDelayed, only stopped it";
    EXPECT_TRUE(Object::FindObjectsOfType<ExplosionBox>().empty());
}

TEST_F(ExplosivesTest, TwoCratesSideBySideGoOffOneTenthOfASecondApart) {
    ExplosionBox* first = Crate({0, 0});
    // At 1.2 units the neighbour is within the first crate's blast, and its own receiver starts
    // its delay. The gap between the two times is that delay, give or take the frame in which it
    // runs out.
    Crate({1.2f, 0});
    first->Explode(0);
    Steps(20);
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_NEAR(blasts[1] - blasts[0], 0.1f, 0.021f);
}

TEST_F(ExplosivesTest, ThePushGrowsTowardsTheRimAndBulletsAreToldButNotPushed) {
    ExplosionBox* crate = Crate({0, 0});
    // The offsets are 1.9, 0.95 and 1 unit. The first is twice the second, so the speeds must have
    // a ratio of 2, with the farther body the faster one.
    std::vector<Vector2> rimHeard, halfHeard, bulletHeard;
    Rigidbody2D* rim = Listener("DynamicPhysicalObject", {1.9f, 0}, rimHeard);
    Rigidbody2D* half = Listener("DynamicPhysicalObject", {0, -0.95f}, halfHeard);
    Rigidbody2D* bullet = Listener("Bullet", {-1, 0}, bulletHeard);
    crate->Explode(0);
    Steps(2);
    // An impulse of 5000 × the offset on a 5000 kg body: the offset itself, per second.
    EXPECT_NEAR(rim->velocity().x, 1.9f, 1e-3f);
    EXPECT_NEAR(half->velocity().y, -0.95f, 1e-3f);
    EXPECT_NEAR(rim->velocity().magnitude() / half->velocity().magnitude(), 2, 1e-3f);
    // The bullet is told -5000, which is 5000 times its offset of -1, but its velocity stays zero:
    // the message and the push are separate steps.
    EXPECT_EQ(bullet->velocity(), Vector2{});
    ASSERT_EQ(bulletHeard.size(), 1u);
    EXPECT_NEAR(bulletHeard[0].x, -5000, 1e-2f);
    ASSERT_EQ(rimHeard.size(), 1u);
    // 5000 times 1.9 is 9500, the same impulse that gave the body its 1.9 units a second.
    EXPECT_NEAR(rimHeard[0].x, 9500, 1e-2f);
}

TEST_F(ExplosivesTest, TheExclusionMaskLeavesALayerAlone) {
    ExplosionBox* crate = Crate({0, 0});
    crate->explostionExclusionMask = LayerMask::GetMask({"Enemy"});
    std::vector<Vector2> heard;
    Rigidbody2D* enemy = Listener("Enemy", {1, 0}, heard);
    crate->Explode(0);
    Steps(2);
    EXPECT_EQ(enemy->velocity(), Vector2{});
    EXPECT_TRUE(heard.empty());
    // The crate did go off, so the enemy's silence at 1 unit comes from the mask and not from a
    // blast that never happened.
    EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(ExplosivesTest, AGrenadeTouchingACrateDoesNotSetItOffButABulletDoes) {
    Crate({0, 0});
    // The grenade comes in six times as fast as the bullet below, so it is the layer and not the
    // force of the hit that decides.
    Thrown("Grenade", {0, 0}, 12);
    Steps(15);
    EXPECT_TRUE(blasts.empty());
    // Four units higher, clear of the first crate, which is still standing. A single blast at the
    // end means that the bullet set off its own crate alone.
    Crate({0, 4});
    Thrown("Bullet", {0, 4}, 2);
    Steps(60);
    EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(ExplosivesTest, ACrateDestroyedBeforeItsDelayNeverBlows) {
    ExplosionBox* crate = Crate({0, 0});
    // Two frames are too short for the delay to run out, and the ten after the destruction would
    // be more than enough. The pending explosion has to die with its crate.
    crate->ExplodeDelayed();
    Steps(2);
    Object::Destroy(crate->gameObject());
    Steps(10);
    EXPECT_TRUE(blasts.empty());
}

// ---------------------------------------------------------------------------------------------

struct BreakCase {
    const char* name;
    const char* layer;
    float speed;
    bool enabled;
    bool breaks;
};
// GoogleTest finds this by argument lookup and prints the case's name in failures; without it the
// struct would appear as raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakableCrateTest : public ExplosivesTest,
                           public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakableCrateTest, BreaksOnBulletsSpearsAndHardContactsWhileEnabled) {
    const BreakCase& c = GetParam();
    GameObject* crate = Spawn("Prefabs/Props/DestructibleBox", {0, 0});
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    crate->GetComponent<DestructibleBox>()->EnableDestruction(c.enabled);
    Thrown(c.layer, {0, 0}, c.speed);
    Steps(40);
    // Both the event and the object are checked, since a crate could announce its end and stay, or
    // vanish without a word.
    EXPECT_EQ(broken, c.breaks ? 1 : 0);
    EXPECT_EQ(Object::FindObjectsOfType<DestructibleBox>().empty(), c.breaks);
}

// A bullet or spear at 2 breaks the crate while a prop at 4 does not, so those two layers count at
// a speed that is too low for a prop. For props the limit lies somewhere between 4 and 14.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BreakableCrateTest,
    ::testing::Values(BreakCase{"SlowBullet", "Bullet", 2, true, true},
                      BreakCase{"SlowSpear", "Spear", 2, true, true},
                      BreakCase{"HardProp", "DynamicPhysicalObject", 14, true, true},
                      BreakCase{"SoftProp", "DynamicPhysicalObject", 4, true, false},
                      BreakCase{"BulletWhileDisabled", "Bullet", 2, false, false},
                      BreakCase{"SpearWhileDisabled", "Spear", 2, false, false},
                      BreakCase{"HardPropWhileDisabled", "DynamicPhysicalObject", 14, false,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExplosivesTest, ADisabledCrateStillBreaksWhenToldAndShakesOnlyWithParticles) {
    UserPreferences::instance()->playerData.vibration = true;
    auto* crate = Spawn("Prefabs/Props/DestructibleBox", {0, 0})->GetComponent<DestructibleBox>();
    crate->EnableDestruction(false);
    // The list of pulses is shared and may hold some from earlier, so the test compares with the
    // size before.
    size_t before = HapticsService::Pulses().size();
    crate->DestroyBox();
    // The second call comes before any frame has passed, while the crate's object may still exist.
    // It must add neither an event nor a pulse.
    crate->DestroyBox();
    Steps(1);
    EXPECT_EQ(broken, 1);
    ASSERT_EQ(HapticsService::Pulses().size(), before + 1);
    EXPECT_EQ(HapticsService::Pulses().back().kind, HapticsService::Feedback::HeavyImpact);

    auto* plain = Spawn("Prefabs/Props/DestructibleBox", {3, 0})->GetComponent<DestructibleBox>();
    // The pulse goes with the particles: without them the crate still breaks and is counted, but
    // nothing shakes.
    plain->destructionParticles = nullptr;
    before = HapticsService::Pulses().size();
    plain->DestroyBox();
    Steps(1);
    EXPECT_EQ(broken, 2);
    EXPECT_EQ(HapticsService::Pulses().size(), before);
}

TEST_F(ExplosivesTest, TwoBulletsInOneStepBreakACrateOnce) {
    Spawn("Prefabs/Props/DestructibleBox", {0, 0})->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    // The two bullets mirror each other at equal distance and speed, so they touch in the same
    // physics step, before the crate can be removed. The second contact has to find it already
    // broken.
    Thrown("Bullet", {0, 0.3f}, 5);
    Thrown("Bullet", {0, -0.3f}, 5);
    Steps(40);
    EXPECT_EQ(broken, 1);
}

TEST_F(ExplosivesTest, AWallBreaksOnTheThirdBulletAndShrugsOffEverythingElse) {
    GameObject* wall = Spawn("Prefabs/Props/DestructibleWall", {1, 0});
    Ref<GameObject> alive = wall;
    Rigidbody2D* rock = Thrown("DynamicPhysicalObject", {0.75f, 0}, 30);
    // Heavier and faster than the prop that breaks a crate, so a wall that judged contacts by
    // force would give way here.
    rock->SetMass(50);
    Steps(20);
    Object::Destroy(rock->gameObject());
    for (int shot = 1; shot <= 3; ++shot) {
        EXPECT_TRUE(alive) << "before bullet " << shot;
        auto* bullet =
            Spawn("Prefabs/Projectiles/Bullet", {-1, 0})->GetComponent<BulletBehaviour>();
        bullet->Shoot({1, 0, 0});
        Steps(8);
        // The bullet is cleared away and one more frame run, so the next shot has a free path and
        // a destroyed wall is gone by the next check.
        Object::Destroy(bullet->gameObject());
        Steps(1);
    }
    EXPECT_FALSE(alive);
}

TEST_F(ExplosivesTest, ASwitchFiresOnceWhateverEntersIt) {
    GameObject* button = Spawn("Prefabs/Props/DestructableButton", {0, 0});
    auto* trigger = button->GetComponent<DestructableButton>();
    int pressed = 0;
    trigger->OnPressed.AddListener(button, [&pressed] { ++pressed; });
    Thrown("Default", {0, 0.25f}, 6);
    Thrown("Enemy", {0, 0.15f}, 6);
    Steps(30);
    // By now the switch has been entered, so this late bullet shows that it stays spent and does
    // not arm itself again.
    Thrown("Bullet", {0, 0.2f}, 6);
    Steps(30);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(button->transform()->Find("Cap")->gameObject()->activeSelf());
    // With the collider off, later bodies no longer enter the switch at all.
    EXPECT_FALSE(trigger->collider->enabled());
}

}  // namespace
