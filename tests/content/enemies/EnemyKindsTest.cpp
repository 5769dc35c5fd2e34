// The enemy kinds on their real templates, shot with real bullets in Box2D: triggers and
// headshots, what each kind does with a bullet, the medic's packs and the held enemy.
#include <gtest/gtest.h>

#include <cmath>

#include "content/effects/VisualsSetter.h"
#include "content/enemies/ArmoredEnemy.h"
#include "content/enemies/BlockerEnemy.h"
#include "content/enemies/EnemyAnimation.h"
#include "content/enemies/EnemyForceInteractor.h"
#include "content/enemies/EnemyTriggerCollider.h"
#include "content/enemies/EnemyWeapon.h"
#include "content/enemies/EnemyWound.h"
#include "content/enemies/HealthPack.h"
#include "content/enemies/MedicEnemy.h"
#include "content/enemies/RunnerEnemy.h"
#include "content/enemies/StandardEnemy.h"
#include "content/enemies/WoundsManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/achievements/EnemiesShotWithOneBullet.h"
#include "tests/content/enemies/EnemiesTestWorld.h"

namespace {

// Builds enemies from their templates in a simulated physics world, hits them with bullets,
// pellets, spears and blasts, and compares what the event hub and the components report. A test
// calls Character, runs a step or more so that the creation work is done, then uses Fire or calls
// a hit method directly. The callbacks registered by the base world fill spawned, deaths and
// feats, which the expectations read back in order. BulletTriggerTest adds a table of trigger
// setups and MedicTest a medic with three patients. Times are counted in steps of 0.02 s, so a
// bullet covers 0.5 units per step.
class EnemyKindsTest : public EnemiesTestWorld {
protected:
    // Steps until the bullet is gone or maxSteps ran.
    void FlyOut(BulletBehaviour* bullet, int maxSteps = 80) {
        // The Ref turns false once the bullet is destroyed, which ends the loop; a raw pointer
        // would dangle instead. With the default of 80 steps the bullet gets 1.6 s, or 40 units of
        // flight, and one still alive after that is left flying without a failure.
        Ref<BulletBehaviour> ref(bullet);
        for (int i = 0; i < maxSteps && ref; ++i) Steps(1);
    }
    // Adds up enabled pictures, each bool counting as 0 or 1, over the wounds found below the
    // character. A wound showing two pictures would therefore count twice, which is how the tests
    // notice a second picture being opened.
    static int ShownWounds(GameObject* character) {
        int shown = 0;
        for (EnemyWound* wound : character->GetComponentsInChildren<EnemyWound>())
            for (const Ref<SpriteRenderer>& picture : wound->woundRenderers)
                shown += picture->enabled();
        return shown;
    }
};

// ---------------------------------------------------------------------------------------------
// The physics layers: a bullet passes through bodies and ragdolls and meets only the triggers.

TEST_F(EnemyKindsTest, OneBulletFliesThroughThreeEnemiesKillingEachAndThroughTheirRagdolls) {
    // The three stand 2 units apart on the bullet's line. Starting at x -4 and flying 10 units, it
    // ends at x 6, past the last one at 3.
    GameObject* enemies[] = {Character("Enemies/StandardEnemy", "First", {-1, 0}),
                             Character("Enemies/StandardEnemy", "Second", {1, 0}),
                             Character("Enemies/StandardEnemy", "Third", {3, 0})};
    Steps(1);
    EXPECT_EQ(spawned, (std::vector<std::string>{"First", "Second", "Third"}));

    BulletBehaviour* bullet = Fire({-4, 1.4f}, {1, 0});
    // The counter is held by Ref because the bullet may be destroyed while the steps run.
    Ref<EnemiesShotWithOneBullet> counter(bullet->GetComponent<EnemiesShotWithOneBullet>());
    Steps(20);  // 10 units
    // The counter sits on the bullet's own object, so finding it alive also vouches for the raw
    // bullet pointer that is read below.
    ASSERT_TRUE(counter);
    EXPECT_EQ(deaths, (std::vector<Death>{{"First", DeathCause::Bullet},
                                          {"Second", DeathCause::Bullet},
                                          {"Third", DeathCause::Bullet}}));
    EXPECT_EQ(counter->oneShotKills, 3);
    EXPECT_EQ(bullet->bulletCollisionsCount, 0) << "nothing of the bodies stopped it";
    // The speed is still the launch speed of 25, so neither a contact nor a kill slowed the
    // bullet.
    EXPECT_NEAR(bullet->body->velocity().x, 25, 1e-3f);
    for (GameObject* enemy : enemies) {
        EXPECT_TRUE(Dead(enemy)) << enemy->name();
        // At least one rather than exactly one, since a bullet may cross more than one wound on
        // its way through a body.
        EXPECT_GE(ShownWounds(enemy), 1) << "the bullet opened a wound on " << enemy->name();
    }
    FlyOut(bullet);

    // The ragdolls and their weapons lie on the ground; a low bullet passes them.
    Steps(60);
    // The 60 steps before this give the bodies 1.2 s to come down, so a bullet at height 0.25
    // flies where they now lie.
    BulletBehaviour* low = Fire({-4, 0.25f}, {1, 0});
    Steps(20);
    EXPECT_EQ(low->bulletCollisionsCount, 0);
    EXPECT_NEAR(low->body->velocity().x, 25, 1e-3f);
    // Still three deaths: passing through the fallen bodies reports no second kill.
    EXPECT_EQ(deaths.size(), 3u);
}

// Asks the layer matrix itself, without a simulation. When one of the flight tests fails, this one
// tells whether the layer settings or the enemy code changed.
TEST_F(EnemyKindsTest, TheLayerMatrixLetsBulletsMeetTriggersButNotBodies) {
    struct Pair {
        const char* a;
        const char* b;
        bool collide;
    };
    const Pair pairs[] = {
        {"Bullet", "Enemy", false},         {"Bullet", "EnemyTrigger", true},
        {"Bullet", "EnemyWeapon", false},   {"Bullet", "Default", true},
        {"Pellet", "Enemy", true},          {"Pellet", "EnemyTrigger", false},
        {"EnemyTrigger", "Default", false}, {"EnemyTrigger", "Enemy", false},
        {"EnemyTrigger", "Player", false},  {"EnemyWeapon", "Enemy", false},
        {"Spear", "Enemy", true},           {"Player", "Enemy", true},
    };
    for (const Pair& p : pairs) {
        int a = LayerMask::NameToLayer(p.a), b = LayerMask::NameToLayer(p.b);
        // A layer name that is not found gives a negative index, so the test stops here rather
        // than query the matrix with it.
        ASSERT_GE(a, 0) << p.a;
        ASSERT_GE(b, 0) << p.b;
        // The matrix stores which pairs are ignored, the opposite of the collide flag in the
        // table, hence the negation.
        EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(a, b), p.collide) << p.a << " / " << p.b;
    }
}

// ---------------------------------------------------------------------------------------------
// The bullet trigger.

TEST_F(EnemyKindsTest, AHeadTouchRaisesTheHeadshotBeforeTheKillAndTheBodyAloneDoesNot) {
    Character("Enemies/StandardEnemy", "Head", {0, 0});
    // Both are spawned at the origin, and this one is moved within configure, before its creation
    // callbacks run, so they already see it at its own height.
    Character("Enemies/StandardEnemy", "Body", {0, 0}, [](GameObject* go) {
        go->transform()->SetPosition({0, 5});  // on a ledge of its own
    });
    // The ledge is 1 high around y 4.5, so its top is at 5, exactly under the second enemy's feet.
    // It spans y 4 to 5, clear of both shots at 2.3 and 5.8.
    Box("Ledge", "Default", {0, 4.5f}, {2, 1}, RigidbodyType2D::Static);
    Steps(1);
    Fire({-4, 2.3f}, {1, 0});  // through the first one's head
    Steps(20);
    // The letters are appended as the events arrive, so HK proves that the headshot came before
    // the kill; KH would fail.
    EXPECT_EQ(feats, "HK");
    Fire({-4, 5.8f}, {1, 0});  // through the second one's legs
    Steps(20);
    // The leg shot, 0.8 above the second enemy's feet, adds a single K and no H.
    EXPECT_EQ(feats, "HKK");
}

// One setup of the bullet trigger and the number of reactions that two bullets, fired one after
// the other, should cause.
struct TriggerCase {
    const char* name;
    bool head;
    bool canBeKilledWithBullets;
    int reactions;  // of two bullets
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures in
// place of its raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class BulletTriggerTest : public EnemyKindsTest,
                          public ::testing::WithParamInterface<TriggerCase> {};

// Builds a bare trigger by hand, without an enemy around it, so the reaction count depends on
// nothing but the head and the canBeKilledWithBullets flag.
TEST_P(BulletTriggerTest, AHeadLetsOneBulletThroughAndAHeadlessTriggerReactsToEveryOne) {
    const TriggerCase& c = GetParam();
    GameObject* target = GameObject::Create("Target");
    target->SetLayer(LayerMask::NameToLayer("EnemyTrigger"));
    target->transform()->SetPosition({0, 3});
    auto* box = target->AddComponent<BoxCollider2D>();
    // The box reaches from y 2 to 4 around the target's centre at 3, and the bullets are fired at
    // its middle.
    box->SetSize({0.8f, 2});
    box->SetIsTrigger(true);
    auto* trigger = target->AddComponent<EnemyTriggerCollider>();
    trigger->canBeKilledWithBullets = c.canBeKilledWithBullets;
    if (c.head) {
        GameObject* head = GameObject::Create("Head", target->transform());
        // The head needs the target's layer too, as bullets meet colliders on EnemyTrigger but
        // pass those on Enemy.
        head->SetLayer(target->layer());
        // The head's centre is at y 3.7 with radius 0.3, so it begins at 3.4. Bullets at y 3 touch
        // the box but stay below it, which keeps feats empty.
        head->transform()->SetLocalPosition({0, 0.7f});
        auto* circle = head->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.3f);
        circle->SetIsTrigger(true);
        trigger->headshotCollider = circle;
    }
    int reactions = 0;
    trigger->OnBulletHitEnemyTrigger.AddListener([&](Collider2D*) { ++reactions; });

    // Each bullet gets 30 steps, or 15 units, and so is well past the target at x 0 before the
    // next one is fired.
    for (int i = 0; i < 2; ++i) {
        Fire({-4, 3}, {1, 0});
        Steps(30);
    }
    EXPECT_EQ(reactions, c.reactions);
    EXPECT_EQ(feats, "") << "the bullets passed below the head";

    // Only bullets count.
    Rigidbody2D* crate = Box("Crate", "Default", {5, 3}, {0.2f, 0.2f});
    // Clears the latch left by the earlier bullets. Otherwise the crate could be turned away
    // because of them, and the check would say nothing about crates.
    trigger->gotShot = false;
    trigger->OnTriggerEnter2D(crate->GetComponent<Collider2D>());
    EXPECT_EQ(reactions, c.reactions);
}

// Two bullets give one reaction only when the trigger has a head and canBeKilledWithBullets is
// set, because the first bullet then latches it. With either of them missing, both bullets are
// counted.
INSTANTIATE_TEST_SUITE_P(Triggers, BulletTriggerTest,
                         ::testing::Values(TriggerCase{"WithAHead", true, true, 1},
                                           TriggerCase{"WithAHeadThatNeverLatches", true, false, 2},
                                           TriggerCase{"Headless", false, true, 2}),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) {
                             return info.param.name;
                         });

// ---------------------------------------------------------------------------------------------
// The standard enemy.

TEST_F(EnemyKindsTest, AShotStandardEnemyShowsItsWoundsDropsItsWeaponAndKeepsOnlyItsRagdoll) {
    GameObject* enemy = Character("Enemies/StandardEnemy", "Enemy", {0, 0});
    Steps(1);
    // Fetched while the enemy is still alive, because the same weapon is examined again after it
    // has been dropped.
    auto* weapon = enemy->GetComponentInChildren<EnemyWeapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->rigbody2D->isKinematic());
    EXPECT_FALSE(weapon->colliders[0]->enabled()) << "a held weapon stops no bullet";
    Transform* ik = Part(enemy, "IK");
    Transform* bruise = Part(enemy, "Torso/Head/Bruise");
    EXPECT_FALSE(bruise->gameObject()->activeSelf());

    Fire({-4, 1.4f}, {1, 0});
    Steps(10);
    EXPECT_EQ(deaths, (std::vector<Death>{{"Enemy", DeathCause::Bullet}}));
    EXPECT_TRUE(Dead(enemy));
    EXPECT_TRUE(bruise->gameObject()->activeSelf()) << "the wounded look";
    EXPECT_EQ(weapon->rigbody2D->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_TRUE(weapon->colliders[0]->enabled());
    EXPECT_FALSE(ik->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->GetComponent<Collider2D>()->enabled());
    // From here on the living parts are looked up again and must be gone, while Dead above has
    // just found the Ragdoll2D still present and enabled.
    EXPECT_EQ(enemy->GetComponentInChildren<Animator>(), nullptr);
    EXPECT_EQ(enemy->GetComponent<StandardEnemy>(), nullptr);
    EXPECT_EQ(enemy->GetComponent<NPCEntity>(), nullptr);
    EXPECT_EQ(enemy->GetComponent<EnemyAnimation>(), nullptr);

    // The weapon falls on its own.
    float held = weapon->transform()->position().y;
    // In these 0.6 s a free fall would cover about 1.8 units, so the 0.3 asked for below leaves
    // room for the ground stopping the weapon.
    Steps(30);
    EXPECT_LT(weapon->transform()->position().y, held - 0.3f);
}

TEST_F(EnemyKindsTest, APelletPushesEveryBoneAndASpearKillsAsABullet) {
    GameObject* shot = Character("Enemies/StandardEnemy", "Shot", {-2, 0});
    GameObject* speared = Character("Enemies/StandardEnemy", "Speared", {2, 0});
    Steps(1);
    GameObject* pelletObject = Spawn("Prefabs/Projectiles/Pellet", {-3, 1.5f});
    auto* pellet = pelletObject->GetComponent<Rigidbody2D>();
    pellet->SetVelocity({25, 0});
    // The hit is reported directly and no step follows before the bones are read, so gravity and
    // joints have not yet changed the velocities and the pellet's share can be checked exactly.
    shot->GetComponent<StandardEnemy>()->OnBulletHit(pellet, 0.5f);
    // velocity × mass × share on each bone of 10: 25 × 0.1 × 0.5 / 10.
    for (Rigidbody2D* bone : BoneBodies(shot->GetComponent<NPCEntity>()))
        EXPECT_NEAR(bone->velocity().x, 0.125f, 1e-4f) << bone->name();
    // The kill is credited to the pellet that was passed in, through the counter on its own
    // object.
    EXPECT_EQ(pelletObject->GetComponent<EnemiesShotWithOneBullet>()->oneShotKills, 1);

    Rigidbody2D* spear = Box("Spear", "Spear", {1, 1.5f}, {0.6f, 0.1f});
    spear->SetVelocity({12, 0});
    // Again a direct call with no step after it, so the death comes from OnSpearHit and not from a
    // contact. It is recorded with the Bullet cause.
    speared->GetComponent<StandardEnemy>()->OnSpearHit(spear);
    EXPECT_EQ(deaths,
              (std::vector<Death>{{"Shot", DeathCause::Bullet}, {"Speared", DeathCause::Bullet}}));
    EXPECT_TRUE(Dead(speared));
}

// ---------------------------------------------------------------------------------------------
// The armoured enemy.

TEST_F(EnemyKindsTest, TheFirstBulletBouncesOffTheArmourWhichFliesApartAndTheSecondKills) {
    GameObject* armored = Character("Enemies/ArmoredEnemy", "Armored", {1, 0});
    Steps(1);
    EXPECT_TRUE(spawned.empty()) << "the armoured enemy is not announced";
    auto* kind = armored->GetComponent<ArmoredEnemy>();
    EXPECT_TRUE(kind->hasArmor);
    // Taken before the shot because the pieces leave the enemy's hierarchy when the armour breaks,
    // and kept as a Ref so that the test can tell whether they still exist.
    Ref<GameObject> parts = kind->armorParts;

    BulletBehaviour* first = Fire({-4, 1.2f}, {1, 0});
    // Stops at the very step in which the armour comes off, 30 steps at the latest. The speed
    // check on the pieces relies on this, as it measures exactly one further step of force.
    for (int i = 0; i < 30 && feats.empty(); ++i) Steps(1);
    ASSERT_EQ(feats, "U");
    EXPECT_LT(first->body->velocity().x, -20) << "bounced back";
    EXPECT_FALSE(kind->hasArmor);
    EXPECT_FALSE(kind->bigDude->activeSelf());
    EXPECT_TRUE(kind->smallDude->activeSelf());
    // The big trigger gives way to the small one in the same step as the bounce, so the next
    // bullet meets the bare body.
    EXPECT_FALSE(kind->Trigger_Big->gameObject()->activeSelf());
    EXPECT_TRUE(kind->Trigger_Small->gameObject()->activeSelf());
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->activeSelf());
    EXPECT_EQ(parts->transform()->parent(), nullptr) << "left where it was";

    // 200 units of force for one step on pieces of mass 1: 4 units a second away from the enemy.
    Steps(1);
    for (Rigidbody2D* piece : parts->GetComponentsInChildren<Rigidbody2D>()) {
        // The direction is taken from the enemy's place at (1, 0), on the ground, which is where
        // the pieces should fly away from.
        Vector2 away = (piece->position() - Vector2{1, 0}).normalized();
        // One step of gravity, 9.81 × 0.02 or about 0.2 downward, is taken out so that only the
        // push remains: 200 × 0.02 / 1 = 4.
        Vector2 v = piece->velocity() - Vector2{0, -9.81f * 0.02f};
        EXPECT_NEAR(v.magnitude(), 4, 0.35f) << piece->name();
        EXPECT_GT(Vector2::Dot(v.normalized(), away), 0.9f) << piece->name();
    }
    FlyOut(first);
    EXPECT_FALSE(Dead(armored)) << "the bounced bullet left through the bare body";

    // The same line of fire as the first bullet; only the missing armour makes the outcome differ.
    Fire({-4, 1.2f}, {1, 0});
    Steps(20);
    EXPECT_EQ(feats, "UK");
    EXPECT_EQ(deaths, (std::vector<Death>{{"Armored", DeathCause::Bullet}}));
    EXPECT_TRUE(Dead(armored));
}

TEST_F(EnemyKindsTest, AnArmouredEnemyBlastedToDeathShedsItsArmour) {
    GameObject* armored = Character("Enemies/ArmoredEnemy", "Armored", {0, 0});
    Steps(1);
    auto* kind = armored->GetComponent<ArmoredEnemy>();
    Ref<GameObject> parts = kind->armorParts;
    // Reports the blast directly, and the checks follow without a step, so the armour must be shed
    // within this call.
    armored->GetComponent<NPCEntity>()->OnExplosion({20, 5});
    EXPECT_EQ(deaths, (std::vector<Death>{{"Armored", DeathCause::Explosion}}));
    EXPECT_EQ(feats, "K") << "no feat: the armour did not come off by a bullet";
    EXPECT_TRUE(parts->activeSelf());
    EXPECT_EQ(parts->transform()->parent(), nullptr);
    EXPECT_FALSE(kind->bigDude->activeSelf()) << "the suit went with its pieces";
}

// ---------------------------------------------------------------------------------------------
// The runner.

TEST_F(EnemyKindsTest, ARunnerRunsTowardsItsStartAndTurnsOnlyOnItsAnimationsCallbacks) {
    GameObject* go = Character("Enemies/RunnerEnemy", "Runner", {0, 0.05f});
    auto* runner = go->GetComponent<RunnerEnemy>();
    EXPECT_EQ(runner->moveDirection, -1) << "Forward starts towards the line's start";
    EXPECT_FLOAT_EQ(runner->currentDistance, 1.5f);
    // Kept with its sign, so that the turn can be checked as an exact mirror whatever the
    // template's scale is.
    float scale = runner->graphicsObject->localScale().x;
    Steps(2);
    float x = go->transform()->position().x;
    Steps(10);
    EXPECT_LT(go->transform()->position().x, x);

    // Near the start it asks its animator to turn and keeps its speed until the callbacks.
    std::vector<float> directions;
    // At 1.75 units a second the 1.5 units to the start take under a second; the limit of 200
    // steps, 4 s, just keeps a runner that never turns from hanging the test.
    for (int i = 0; i < 200 && runner->moveDirection != 1; ++i) {
        Steps(1);
        // Only changes are written down, so a direction held for many steps gives one entry.
        if (directions.empty() || directions.back() != runner->moveDirection)
            directions.push_back(runner->moveDirection);
        if (runner->waitForAnimation) {
            EXPECT_EQ(StateOf(go), "TurnAround");
        }
    }
    // Between the two directions lies a phase of -0.15, a slow drift still the old way, before the
    // runner sets off at 1.
    EXPECT_EQ(directions, (std::vector<float>{-1, -0.15f, 1}));
    EXPECT_FLOAT_EQ(runner->graphicsObject->localScale().x, -scale);
    EXPECT_FLOAT_EQ(runner->targetDistance, 3);
    EXPECT_FALSE(runner->waitForAnimation);
    EXPECT_GT(runner->currentDistance, 0);
}

TEST_F(EnemyKindsTest, WithoutItsCallbacksARunnerNeverTurns) {
    GameObject* go = Character("Enemies/RunnerEnemy", "Runner", {0, 0.05f});
    auto* runner = go->GetComponent<RunnerEnemy>();
    // Without a running animator the turn callbacks never arrive, which leaves the runner waiting
    // with its old direction.
    go->GetComponent<Animator>()->SetEnabled(false);
    Steps(100);  // 3.5 units at 1.75 a second: well past the start
    EXPECT_EQ(runner->moveDirection, -1);
    EXPECT_TRUE(runner->waitForAnimation);
    // It starts 1.5 along its line and covers 3.5, which puts it near -2. The distance is not held
    // at zero while it waits.
    EXPECT_LT(runner->currentDistance, -1);
}

TEST_F(EnemyKindsTest, ARunnerWithoutALineIsReportedAndStandsStill) {
    for (float distance : {0.0f, -2.0f}) {
        SCOPED_TRACE(distance);
        // Cleared for each distance, so the second case cannot pass on the message logged by the
        // first.
        t.logs().Clear();
        GameObject* go = Character("Enemies/RunnerEnemy", "Runner", {0, 0.05f}, [&](GameObject* g) {
            // The distance must be set in configure, before the creation callbacks, to be in place
            // when the runner sets itself up.
            g->GetComponent<RunnerEnemy>()->runDistance = distance;
        });
        Steps(20);
        EXPECT_TRUE(
            t.logs().Contains(LogLevel::Error, "RunnerEnemy on 'Runner' has a runDistance"));
        Vector3 at = go->transform()->position();
        EXPECT_FALSE(std::isnan(at.x));
        EXPECT_NEAR(at.x, 0, 1e-4f);
        // The runner is removed and a step run, so that the next case starts with a single Runner
        // in the world.
        Object::Destroy(go);
        Steps(1);
    }
}

// ---------------------------------------------------------------------------------------------
// The medic and its packs.

class MedicTest : public EnemyKindsTest {
protected:
    // The patients stand at x -0.5, 1.1 and 2.7, to the right of the medic at -3. The closing step
    // finishes their creation before a test starts killing them.
    MedicTest() {
        medic = Character("Enemies/MedicEnemy", "Medic", {-3, 0});
        for (int i = 0; i < 3; ++i)
            patients.push_back(Character("Enemies/StandardEnemy", "Patient" + std::to_string(i),
                                         {-0.5f + 1.6f * static_cast<float>(i), 0}));
        Steps(1);
    }
    // The packs in flight and the ragdolls they fly to, watched frame by frame.
    void Watch(int steps) {
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            // Searched anew in each step, because a pack may land and be destroyed between two of
            // them. The count found must also agree with the packs' own LiveCount.
            std::vector<HealthPack*> packs = Object::FindObjectsOfType<HealthPack>();
            most = std::max(most, static_cast<int>(packs.size()));
            EXPECT_EQ(HealthPack::LiveCount(), static_cast<int>(packs.size()));
            for (HealthPack* pack : packs) {
                std::string to = pack->target ? pack->target->name() : "";
                // Repeats in a row are dropped, so a whole flight makes one entry. Two packs in
                // succession to the same ragdoll would also read as one; a pack whose target is
                // gone is written as an empty name.
                if (targets.empty() || targets.back() != to) targets.push_back(to);
            }
        }
    }

    GameObject* medic = nullptr;
    std::vector<GameObject*> patients;
    std::vector<std::string> targets;
    // The largest number of packs seen at once; 0 after a Watch means that no pack was seen.
    int most = 0;
};

TEST_F(MedicTest, OnePackPerRagdollInTheOrderTheyFellOneThrowAtATime) {
    // The order differs from the spawning order, so a medic working through the patients as they
    // were created would fail. The step after each kill keeps the falls apart in time.
    for (int i : {2, 0, 1}) {
        patients[i]->GetComponent<NPCEntity>()->Kill(patients[i]->transform()->position(), {});
        Steps(1);
    }
    Watch(250);
    EXPECT_EQ(targets, (std::vector<std::string>{"Patient2", "Patient0", "Patient1"}));
    EXPECT_EQ(most, 1);
    EXPECT_EQ(HealthPack::LiveCount(), 0) << "every pack landed";
    // The medic must be ready again after its last throw, or a ragdoll falling later would get no
    // pack.
    EXPECT_TRUE(medic->GetComponent<MedicEnemy>()->canThrow);
}

TEST_F(MedicTest, AVanishedRagdollGetsNoPackAndAPackWhoseRagdollVanishesGoesAtOnce) {
    // A referee killed by anything but a bullet vanishes with his ragdoll.
    GameObject* referee = Character("Hostages/Referee", "Referee", {2.5f, 0});
    Steps(1);
    referee->GetComponent<NPCEntity>()->OnLaserEnter();
    Watch(100);
    EXPECT_EQ(most, 0);
    EXPECT_TRUE(medic->GetComponent<MedicEnemy>()->canThrow) << "nothing left to throw at";

    // A pack in flight whose ragdoll goes, and a pack thrown from its ragdoll's own place.
    struct Throw {
        GameObject* patient;
        Vector2 from;
        bool targetGoes;
    };
    const Throw throws[] = {{patients[1], {-2, 2}, true},
                            {patients[2], patients[2]->transform()->position(), false}};
    for (const Throw& th : throws) {
        GameObject* go = Spawn("Prefabs/Characters/Enemies/HealthPack", th.from);
        // Aimed by hand, without the medic. The patients are still alive here, as the pack is
        // given no more than their Ragdoll2D.
        go->GetComponent<HealthPack>()->Initialize(th.patient->GetComponent<Ragdoll2D>());
        EXPECT_EQ(HealthPack::LiveCount(), 1);
        // The name is copied first, because the patient may be destroyed on the next line and the
        // failure message still needs it.
        std::string to = th.patient->name();
        if (th.targetGoes) Object::Destroy(th.patient);
        Steps(2);
        EXPECT_EQ(HealthPack::LiveCount(), 0) << to;
    }
}

TEST_F(MedicTest, ADeadMedicDropsItsQueueAndThrowsNoMore) {
    patients[0]->GetComponent<NPCEntity>()->Kill({0, 1}, {});
    patients[1]->GetComponent<NPCEntity>()->Kill({1, 1}, {});
    // Fired to the left from between the medic at x -3 and the nearest patient at -0.5, so it
    // moves away from the patients.
    Fire({-1.9f, 1.4f}, {-1, 0});  // through the medic alone
    Steps(5);
    ASSERT_TRUE(Dead(medic));
    auto* kind = medic->GetComponent<MedicEnemy>();
    ASSERT_NE(kind, nullptr) << "the medic keeps its controller";
    EXPECT_TRUE(kind->reviveQueue.empty());
    patients[2]->GetComponent<NPCEntity>()->Kill({2, 1}, {});
    // Both throw methods are called by hand on the dead medic, with a fresh ragdoll just fallen,
    // to show that a late call starts nothing.
    kind->ThrowHealthPack();
    kind->ThrowAnimationEnded();
    Watch(150);
    EXPECT_EQ(most, 0) << "not one pack, not even at its own ragdoll";
}

// ---------------------------------------------------------------------------------------------
// The blocker, the coach's board, the held enemy and the wounds.

TEST_F(EnemyKindsTest, ABlockerFacesTheBulletCatchesItAndLives) {
    GameObject* blocker = Character("Enemies/BlockerEnemy", "Blocker", {0, 0});
    Steps(1);
    struct Shot {
        float from;
        float facing;
    };
    for (Shot shot : {Shot{4, -1}, Shot{-4, 1}}) {
        SCOPED_TRACE(shot.from);
        Ref<BulletBehaviour> bullet(Fire({shot.from, 1.4f}, {shot.from > 0 ? -1.0f : 1.0f, 0}));
        // Twelve steps would carry the bullet 6 units from a start 4 away. An uncaught one would
        // be past the blocker but still alive, and the Ref below would show it.
        Steps(12);
        EXPECT_FALSE(bullet) << "caught";
        EXPECT_FLOAT_EQ(blocker->transform()->localScale().x, shot.facing);
        EXPECT_EQ(StateOf(blocker), "Catch");
        // A pause of 0.8 s between the shots, so that the second is met by a blocker done with its
        // first catch.
        Steps(40);
    }
    EXPECT_FALSE(Dead(blocker));
    EXPECT_TRUE(deaths.empty());
    // The static count is back at zero, so each bullet caught was also taken off it.
    EXPECT_EQ(BulletBehaviour::BULLETS_EXISTS, 0);
}

TEST_F(EnemyKindsTest, ABulletOnTheCoachsBoardIsAFeatAndBouncesOff) {
    GameObject* coach = Character("Enemies/CoachEnemy", "Coach", {0, 0});
    Steps(1);
    // The board hangs on the arm, so its height is read from the pose after a step rather than
    // written as a fixed number.
    Vector3 board = Part(coach, "Torso/UpperRightArm/LowerRightArm/Weapon")->position();
    BulletBehaviour* bullet = Fire({4, board.y + 0.15f}, {-1, 0});
    Steps(12);
    EXPECT_EQ(feats, "C");
    // Fired at -25, so a positive speed means that the bullet was turned back and did not pass
    // through.
    EXPECT_GT(bullet->body->velocity().x, 0);
    EXPECT_FALSE(Dead(coach));
}

TEST_F(EnemyKindsTest, AGrabbedLivingEnemyDiesAndItsRagdollHangsFromItsMainBone) {
    GameObject* enemy = Character("Enemies/StandardEnemy", "Held", {0, 0});
    Steps(1);
    auto* grab = enemy->GetComponent<EnemyForceInteractor>();
    grab->onForceInfluence.Invoke();  // the grab's own event, as the hero's grab invokes it
    EXPECT_EQ(deaths, (std::vector<Death>{{"Held", DeathCause::OtherObject}}));
    EXPECT_TRUE(grab->isFroceInfluenced);
    Rigidbody2D* torso = grab->mainRagdollBone->Body();
    ASSERT_NE(torso, nullptr);
    EXPECT_TRUE(torso->freezeRotation());
    auto* hinge = grab->mainRagdollBone->GetComponent<HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    // With automatic configuration on, the joint would work out its own connected anchor and could
    // replace the zero set for the grab.
    EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
    EXPECT_EQ(hinge->anchor(), (Vector2{0, 0}));
    EXPECT_EQ(hinge->connectedAnchor(), (Vector2{0, 0}));

    grab->onForceReleased.Invoke();
    EXPECT_FALSE(grab->isFroceInfluenced);
    // Release must undo the frozen rotation, or the ragdoll's torso would stay stiff after being
    // let go.
    EXPECT_EQ(torso->constraints(), RigidbodyConstraints2D::None);
    EXPECT_EQ(deaths.size(), 1u) << "dies once";
}

TEST_F(EnemyKindsTest, AWoundOpensOnceAndTheManagerSwitchesWhatBulletsDo) {
    GameObject* enemy = Character("Enemies/ArmoredEnemy", "Wounded", {0, 0});
    Steps(1);
    auto* wounds = enemy->GetComponent<WoundsManager>();
    ASSERT_EQ(wounds->wounds.size(), 2u);
    wounds->SetReactionOnBullet(false);
    EnemyWound* torso = Part(enemy, "Torso/TorsoWound")->GetComponent<EnemyWound>();
    // A plain box on the Bullet layer is enough to count as a bullet for a wound. It is passed to
    // the trigger method directly, so where it stands does not matter.
    Rigidbody2D* bullet = Box("Bullet", "Bullet", {5, 5}, {0.2f, 0.2f});
    torso->OnTriggerEnter2D(bullet->GetComponent<Collider2D>());
    EXPECT_EQ(ShownWounds(enemy), 0);

    wounds->SetReactionOnBullet(true);
    // The same object as before now opens the wound, so the switch alone made the difference.
    torso->OnTriggerEnter2D(bullet->GetComponent<Collider2D>());
    EXPECT_EQ(ShownWounds(enemy), 1);
    EXPECT_NE(GameObject::Find("BloodSplash(Clone)"), nullptr);
    torso->OnTriggerEnter2D(bullet->GetComponent<Collider2D>());
    EXPECT_EQ(ShownWounds(enemy), 1) << "one picture per wound";

    wounds->DisableWounds();
    EXPECT_EQ(ShownWounds(enemy), 0);
    wounds->EnableWounds(false);
    EXPECT_EQ(ShownWounds(enemy), 1) << "the hidden torso wound stays closed; the head's opens";
    torso->woundRenderers.clear();
    torso->activeWound.Reset();
    // With no pictures left, the wound is asked twice and must neither crash nor repeat itself:
    // the message is expected once.
    torso->EnableWound(true);
    torso->EnableWound(true);
    EXPECT_EQ(t.logs().Count("has no wound pictures to show"), 1);
}

}  // namespace
