// The living body on the real enemy template: which contacts and events kill it, the ragdoll
// it turns into, its effects, and one report per death.
#include <gtest/gtest.h>

#include <optional>

#include "content/bosses/BossGorvaneController.h"
#include "content/enemies/EnemiesSkinsSetter.h"
#include "content/enemies/EnemyAnimationsController.h"
#include "content/enemies/EnemyBaseShootingBehavior.h"
#include "content/enemies/EnemySkin.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pool/PrefabsFactory.h"
#include "level/controller/TestingGameController.h"
#include "tests/content/npc/BodyTestWorld.h"

namespace {

// Checks what kills a body, how the ragdoll it becomes is pushed, which effects appear and that
// one death gives one report. Contacts, explosions, lasers, direct kills and leaving the screen
// box all lead to the same switch to a ragdoll, and the fixture collects their causes in reports,
// so comparing the whole list checks cause and count at once. A staged boss stands between a hit
// and that switch and can refuse it. Tables of cases cover the contacts, the ways to die and the
// boss's stages.
class NPCEntityTest : public BodyTestWorld {
protected:
    // Without gravity a body needs no ground to stay where it is, and the speeds measured come
    // from hits and pushes alone. The tests that need a fall turn it on again for themselves.
    NPCEntityTest() { Physics2D::SetGravity({0, 0}); }

    // Call this before the body is hit: the effects are taken from this pool at that moment, and
    // without one only a log line appears.
    PrefabsFactory* Pool() {
        GameObject* go = Spawn("Prefabs/Effects/EffectsPool");
        return go ? go->GetComponent<PrefabsFactory>() : nullptr;
    }
    // A staged boss in the humanoid body, standing after its first frame.
    NPCEntity* StagedBoss(int stages) {
        NPCEntity* body = Enemy(
            "Boss", {0, 0},
            [&](GameObject* go) {
                // Type and stages are set before the creation callbacks run, so the body already
                // finds a boss with stages when it starts.
                go->GetComponent<NPCEntity>()->enemyType = EnemyType::Boss;
                go->AddComponent<BossGorvaneController>()->stages.resize(stages);
            },
            "Prefabs/Characters/Humanoid");
        Steps(1);
        return body;
    }
    // The pooled copies of an id that are out (pooled ones wait inactive).
    static std::vector<GameObject*> OutOfPool(PrefabsFactory* pool, const std::string& id) {
        std::vector<GameObject*> out;
        for (int i = 0; i < pool->transform()->childCount(); ++i) {
            GameObject* go = pool->transform()->GetChild(i)->gameObject();
            // Copies in the pool are its direct children and carry the bare id as their name. An
            // effect that hangs elsewhere, such as the fountain on a ragdoll, is not counted.
            if (go->name() == id && go->activeSelf()) out.push_back(go);
        }
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// Hard contacts: the body is thrown against another object.

struct ContactCase {
    const char* name;
    const char* layer;
    float speed;
    RigidbodyType2D otherType;
    std::optional<DeathCause> cause;  // none: the body lives
    // True when the hit also throws the bones. In this table only the crate does that; walls and
    // other enemies kill without a push.
    bool extraPush;
};
void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.name;
}

class HardContactTest : public NPCEntityTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(HardContactTest, KillsFromTheThresholdUpAndNamesTheOtherObject) {
    const ContactCase& c = GetParam();
    NPCEntity* body = Enemy("Body", {0, 0});
    ASSERT_NE(body, nullptr);
    Box("Other", c.layer, {-1.6f, 1.25f}, {1, 1}, c.otherType)->SetGravityScale(0);
    Steps(1);
    body->GetComponent<Rigidbody2D>()->SetVelocity({-c.speed, 0});

    // Thirty steps last 0.6 s, in which even the slowest body could cover 2.39 units. The near
    // side of the box is 1.1 away, so the cases that expect survival do reach it.
    bool reported = StepUntilReported(1, 30);
    if (!c.cause) {
        EXPECT_FALSE(reported);
        EXPECT_FALSE(body->IsDead());
        EXPECT_FALSE(body->GetComponent<Ragdoll2D>()->RagdollEnabled());
        return;
    }
    ASSERT_TRUE(reported);
    EXPECT_EQ(reports, (std::vector<Report>{{"Body", *c.cause}}));
    EXPECT_TRUE(body->IsDead());
    EXPECT_TRUE(body->GetComponent<Ragdoll2D>()->RagdollEnabled());
    // The push reaches every bone at once: hit force × collisionHitForce × step on mass 10.
    if (c.extraPush) {
        // For the crate this is 8 × 4 × 50 × 0.02 / 10 = 3.2 units per second. Stepping stops as
        // soon as the death is reported, so later motion has no time to blur the value.
        EXPECT_NEAR(MeanBoneSpeed(body), c.speed * 4 * 50 * 0.02f / 10, 0.3f);
    } else {
        EXPECT_LT(MeanBoneSpeed(body), 0.1f);
    }
}

// The walls at 3.99 and 4.0 fix the threshold and show that it is inclusive. Grenade, rocket,
// trampoline, bullet and pellet come at 8, twice the threshold, so it is their layer and not their
// speed that spares the body.
INSTANTIATE_TEST_SUITE_P(
    Contacts, HardContactTest,
    ::testing::Values(
        ContactCase{
            "WallJustBelowTheThreshold", "Default", 3.99f, RigidbodyType2D::Static, {}, false},
        ContactCase{"WallAtTheThreshold", "Default", 4.0f, RigidbodyType2D::Static,
                    DeathCause::OtherObject, false},
        ContactCase{"Grenade", "Grenade", 8, RigidbodyType2D::Dynamic, {}, false},
        ContactCase{"Rocket", "Rocket", 8, RigidbodyType2D::Dynamic, {}, false},
        ContactCase{"Trampoline", "Trampoline", 8, RigidbodyType2D::Static, {}, false},
        ContactCase{"Bullet", "Bullet", 8, RigidbodyType2D::Dynamic, {}, false},
        ContactCase{"Pellet", "Pellet", 8, RigidbodyType2D::Dynamic, {}, false},
        ContactCase{"Enemy", "Enemy", 8, RigidbodyType2D::Dynamic, DeathCause::OtherEnemy, false},
        ContactCase{"Crate", "DynamicPhysicalObject", 8, RigidbodyType2D::Dynamic,
                    DeathCause::OtherObject, true},
        ContactCase{"Wall", "Default", 8, RigidbodyType2D::Static, DeathCause::OtherObject, false}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// One report per death.

TEST_F(NPCEntityTest, ADeadRagdollReportsNothingMoreWhileABlastStillPushesIt) {
    // The screen's edge is worked out from the camera, so without one the later move to x 100
    // would test nothing.
    MainCamera();
    NPCEntity* body = Enemy("Body", {0, 0});
    Steps(1);
    // The push is zero and the report is there before any further step, so the death does not
    // depend on a force.
    body->Kill({0, 1}, {0, 0});
    ASSERT_EQ(reports, (std::vector<Report>{{"Body", DeathCause::OtherObject}}));

    // A later hard contact, a laser and the screen's edge.
    Rigidbody2D* crate = Box("Crate", "DynamicPhysicalObject", {3, 1.25f});
    crate->SetGravityScale(0);
    crate->SetVelocity({-10, 0});
    Steps(30);
    body->OnLaserEnter();
    body->transform()->SetPosition({100, 0});
    Steps(2);
    EXPECT_EQ(reports.size(), 1u);

    // Stops the bones first, so that the speed read below comes from the blast alone: 20 on a bone
    // of mass 10 gives 2 units per second, at once and without a step.
    for (Rigidbody2D* bone : BoneBodies(body)) bone->SetVelocity({});
    body->OnExplosion({20, 0});
    EXPECT_EQ(reports.size(), 1u);
    for (Rigidbody2D* bone : BoneBodies(body)) EXPECT_NEAR(bone->velocity().x, 2, 0.01f);
}

TEST_F(NPCEntityTest, ABodyKnockedOutOfTheScreenBoxReportsOnceAndHangsFrozen) {
    Physics2D::SetGravity({0, -9.81f});
    MainCamera(8, 0.5f);  // the box: |x| <= 6, |y| <= 12 from the world origin
    NPCEntity* body = Enemy("Body", {5.9f, 0});
    Steps(2);
    EXPECT_TRUE(reports.empty()) << "inside the box, falling";
    // The body is moved and not thrown, so no contact can be the cause: 5.9 was just inside the
    // limit of 6 and 6.2 is just outside, while its height stays far from 12.
    body->GetComponent<Rigidbody2D>()->SetPosition({6.2f, 0});
    Steps(2);
    ASSERT_EQ(reports, (std::vector<Report>{{"Body", DeathCause::OutOfCamera}}));
    auto* ragdoll = body->GetComponent<Ragdoll2D>();
    EXPECT_TRUE(ragdoll->RagdollEnabled());
    EXPECT_FALSE(ragdoll->rootBone->simulated());
    std::vector<Vector3> frozen;
    for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones) {
        EXPECT_FALSE(bone->Simulated()) << bone->name();
        // Kept for an exact comparison after fifty more steps. Gravity is on in this test, so a
        // bone that was still simulated would have fallen by then.
        frozen.push_back(bone->transform()->position());
    }
    Steps(50);
    EXPECT_EQ(reports.size(), 1u);
    for (size_t i = 0; i < frozen.size(); ++i)
        EXPECT_EQ(ragdoll->ragdollBones[i]->transform()->position(), frozen[i]);
}

TEST_F(NPCEntityTest, TwoDeadlyContactsInOneStepReportOnce) {
    Enemy("Body", {0, 0});
    Rigidbody2D* left = Box("Left", "DynamicPhysicalObject", {-1.5f, 1.25f});
    Rigidbody2D* right = Box("Right", "Default", {1.5f, 1.25f});
    // The two boxes start at equal distances and speeds on either side, so they reach the body
    // together. The contact handled second must find it already dead.
    for (Rigidbody2D* crate : {left, right}) crate->SetGravityScale(0);
    left->SetVelocity({8, 0});
    right->SetVelocity({-8, 0});
    ASSERT_TRUE(StepUntilReported());
    // The wait above ends at the first report, so these steps give a late second one time to show
    // up.
    Steps(20);
    EXPECT_EQ(reports.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The ragdoll and its effects.

TEST_F(NPCEntityTest, DeathPushesTheRootAndPlaysTheHitBloodAndFountainWhereTheBodyWasHit) {
    PrefabsFactory* pool = Pool();
    NPCEntity* body = Enemy("Body", {0, 0});
    int created = 0;
    int enabledEvents = 0;
    // The event is global, so the comparison adds 1 for this body's ragdoll and 0 for another.
    GameActions::OnRagdollCreated.Add(
        [&](Ragdoll2D* ragdoll) { created += ragdoll == body->GetComponent<Ragdoll2D>(); });
    body->onRagdollEnabled.AddListener([&] { ++enabledEvents; });
    Steps(1);

    body->Kill({0.3f, 1.5f}, {0, 5});
    auto* ragdoll = body->GetComponent<Ragdoll2D>();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(enabledEvents, 1);
    // Hit force × fixed step × TotalMass (ten bones of 10 and the root's 1).
    EXPECT_NEAR(ragdoll->Velocity().y, 5 * 0.02f * 101, 1e-3f);

    std::vector<GameObject*> hits = OutOfPool(pool, "Hit");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->transform()->position(), (Vector3{0.3f, 1.5f, 0}));
    EXPECT_TRUE(hits[0]->GetComponent<ParticleSystem>()->isPlaying());
    std::vector<GameObject*> blood = OutOfPool(pool, "Blood");
    ASSERT_EQ(blood.size(), 1u);
    // The force (0, 5) points straight up, which is an angle of 90 degrees.
    EXPECT_NEAR(blood[0]->transform()->eulerAngles().z, 90, 1e-3f) << "turned along the force";
    EXPECT_TRUE(blood[0]->GetComponentInChildren<ParticleSystem>()->isPlaying());
    // Looked up under the ragdoll and not in the pool: it is a copy of its own that moves with the
    // body instead of staying where the hit was.
    Transform* fountain = ragdoll->transform()->Find("BloodFountain(Clone)");
    ASSERT_NE(fountain, nullptr) << "it stays on the ragdoll";
    EXPECT_EQ(Vector2(fountain->position()), (Vector2{0.3f, 1.5f}));

    // The same pooled effects for the hit alone, and nothing more from a dead body.
    body->SpawnHitAnimation({-1, 2});
    // No time has passed since the death, so the first effect is still out and a second copy has
    // to be taken.
    EXPECT_EQ(OutOfPool(pool, "Hit").size(), 2u);
    // A dead body gives null instead of a second ragdoll, so callers must be ready for that. The
    // creation event stays at one as well.
    EXPECT_EQ(body->CreateRagdoll(Vector2{1, 0}, Vector3{}), nullptr);
    EXPECT_EQ(created, 1);
}

TEST_F(NPCEntityTest, APoolIdWithoutAFactoryIsLoggedOnceAndTheBodyStillDies) {
    NPCEntity* body = Enemy("Body", {0, 0});
    body->Kill({0, 1}, {1, 0});
    body->SpawnHitAnimation({0, 1});
    EXPECT_TRUE(body->IsDead());
    // The death and the separate hit effect both ask for pooled effects, yet the missing factory
    // is logged a single time.
    EXPECT_EQ(t.logs().Count("no PrefabsFactory in the scene"), 1);
}

TEST_F(NPCEntityTest, AProjectileHitPushesAlongItsVelocity) {
    NPCEntity* body = Enemy("Body", {0, 0});
    Rigidbody2D* bullet = Box("Bullet", "Bullet", {-3, 1.5f}, {0.1f, 0.1f});
    bullet->SetVelocity({-30, 0});
    Ragdoll2D* ragdoll = body->CreateRagdoll(bullet);
    ASSERT_NE(ragdoll, nullptr);
    // Only the direction of the bullet counts, not its speed of 30: -1 × 50 × 0.02 × 101 = -101.
    EXPECT_NEAR(ragdoll->Velocity().x, -1 * 50 * 0.02f * 101, 1e-2f);
    EXPECT_EQ(body->CreateRagdoll(static_cast<Rigidbody2D*>(nullptr)), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Each way of dying, with and without the optional parts around the body.

class Shooter : public EnemyBaseShootingBehavior {
public:
    // Does nothing but report success, because the tests look only at whether the component stays
    // enabled on the body.
    bool Shoot() override { return true; }
    bool PrepareToShoot(Transform*, Collider2D*, bool, float) override { return true; }
};

struct DeathCase {
    const char* name;
    DeathCause cause;
    std::function<void(NPCEntity&)> kill;
};
void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.name;
}

class WaysToDieTest : public NPCEntityTest,
                      public ::testing::WithParamInterface<std::tuple<DeathCase, bool>> {};

TEST_P(WaysToDieTest, EachEntryKillsOnceWithOrWithoutTheOptionalParts) {
    const DeathCase& way = std::get<0>(GetParam());
    const bool withParts = std::get<1>(GetParam());
    // Camera, skins setter and level controller are made before the enemy, so they are already
    // there when its callbacks run. The other half of the runs has none of them, and the death
    // must not depend on them.
    if (withParts) {
        MainCamera();
        GameObject::Create("Skins")->AddComponent<Skins::EnemiesSkinsSetter>();
        GameObject::Create("Level")->AddComponent<TestingGameController>()->worldId = 3;
    }
    TypeRegistry::Instance().Register<Shooter>("Tests.Shooter");
    NPCEntity* body = Enemy("Body", {0, 0}, [&](GameObject* go) {
        if (!withParts) return;
        go->AddComponent<EnemyAnimationsController>();
        go->AddComponent<Shooter>();
        go->AddComponent<Skins::EnemySkin>();
    });
    Steps(1);
    way.kill(*body);
    // The step after the kill lets removed components go and gives a second report the chance to
    // appear before the list is compared.
    Steps(1);
    EXPECT_EQ(reports, (std::vector<Report>{{"Body", way.cause}}));
    EXPECT_TRUE(body->GetComponent<Ragdoll2D>()->RagdollEnabled());
    EXPECT_EQ(body->GetComponent<EnemyAnimationsController>(), nullptr) << "removed at death";
    if (withParts) {
        EXPECT_FALSE(body->GetComponent<Skins::EnemySkin>()->Alive());
        EXPECT_FALSE(body->GetComponent<Shooter>()->enabled()) << "no ground under it";
    }
}

// Three ways to die, each with and without the parts, make six tests. Their names join both
// values, for example LaserWithItsParts and LaserAlone.
INSTANTIATE_TEST_SUITE_P(
    Entries, WaysToDieTest,
    ::testing::Combine(::testing::Values(DeathCase{"Explosion", DeathCause::Explosion,
                                                   [](NPCEntity& e) {
                                                       e.OnExplosion({5, 5});
                                                   }},
                                         DeathCase{"Laser", DeathCause::Laser,
                                                   [](NPCEntity& e) { e.OnLaserEnter(); }},
                                         DeathCase{"Kill", DeathCause::OtherObject,
                                                   [](NPCEntity& e) {
                                                       e.Kill({0, 1}, {-3, 0});
                                                   }}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<DeathCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "WithItsParts" : "Alone");
    });

TEST_F(NPCEntityTest, ABodyOnTheGroundKeepsItsShooterAndOneInTheAirLosesIt) {
    Physics2D::SetGravity({0, -9.81f});
    Ground(0);
    TypeRegistry::Instance().Register<Shooter>("Tests.Shooter");
    NPCEntity* standing =
        Enemy("Standing", {0, 0}, [](GameObject* go) { go->AddComponent<Shooter>(); });
    NPCEntity* falling =
        Enemy("Falling", {5, 6}, [](GameObject* go) { go->AddComponent<Shooter>(); });
    // Ten steps are 0.2 s, in which a body falls about 0.2 units. The second one started at height
    // 6, so it is still well above the ground when the shooters are checked.
    Steps(10);
    EXPECT_TRUE(standing->GetComponent<Shooter>()->enabled());
    EXPECT_FALSE(falling->GetComponent<Shooter>()->enabled());
}

// ---------------------------------------------------------------------------------------------
// The staged boss: each hit before the last stage costs a stage and leaves it standing.

struct GateCase {
    const char* name;
    // True while the boss is still handling an earlier hit.
    bool isHit;
    int stageBefore;
    int stageAfter;
    bool dies;
    int hitEffects;
};
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class StagedBossGateTest : public NPCEntityTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StagedBossGateTest, TheGateDecidesWhetherTheHitKills) {
    const GateCase& c = GetParam();
    PrefabsFactory* pool = Pool();
    NPCEntity* body = StagedBoss(2);
    auto* boss = body->GetComponent<BossGorvaneController>();
    // Both values are written straight into the boss after its first frame, which puts it in any
    // combination without playing the hits that lead there.
    boss->isHit = c.isHit;
    boss->currStage = c.stageBefore;

    Ragdoll2D* ragdoll = body->CreateRagdoll(Vector2{3, 0}, Vector3{0, 1.5f, 0});
    // CreateRagdoll gives null when the boss withstands the hit, so a non-null result and IsDead
    // must agree.
    EXPECT_EQ(ragdoll != nullptr, c.dies);
    EXPECT_EQ(body->IsDead(), c.dies);
    EXPECT_EQ(boss->currStage, c.stageAfter);
    EXPECT_EQ(static_cast<int>(OutOfPool(pool, "Hit").size()), c.hitEffects);
}

// With two stages, a hit at stage 0 moves to 1 and the boss stands, and one at stage 1 moves to 2,
// which is past the last, so it falls. While a hit is being handled, another at stage 0 changes
// nothing and shows no effect. At stage 2 the boss falls even then, and the counter does not go on
// to 3.
INSTANTIATE_TEST_SUITE_P(
    Stages, StagedBossGateTest,
    ::testing::Values(GateCase{"FirstStageHitStands", false, 0, 1, false, 1},
                      GateCase{"LastStageHitFalls", false, 1, 2, true, 1},
                      GateCase{"HitWhileHandlingAHitIsIgnored", true, 0, 0, false, 0},
                      GateCase{"HitWhileHandlingTheLastStageFalls", true, 2, 2, true, 1}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(NPCEntityTest, AStagedBossReportsEveryStageHitByContact) {
    NPCEntity* body = StagedBoss(3);
    auto* boss = body->GetComponent<BossGorvaneController>();
    body->GetComponent<Rigidbody2D>()->SetVelocity({-8, 0});
    Box("Wall", "Default", {-1.6f, 1.25f}, {1, 4}, RigidbodyType2D::Static);
    // For a staged boss a report means a stage lost, not a death, so a listener that needs to know
    // whether it fell has to ask IsDead.
    ASSERT_TRUE(StepUntilReported());
    EXPECT_FALSE(body->IsDead()) << "the first of three stages";
    EXPECT_EQ(boss->currStage, 1);
}

}  // namespace
