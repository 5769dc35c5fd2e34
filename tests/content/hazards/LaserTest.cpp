// Lasers from the real templates: the beam follows what blocks it, every receiver that enters
// it is called once, and two lasers share one hum.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "content/explosives/ExplosionBox.h"
#include "content/hazards/LaserBehaviour.h"
#include "content/props/BalloonBehaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/GameActions.h"
#include "tests/content/hazards/HazardTestWorld.h"

namespace {

// Spawns lasers from their templates, steps the world and checks the beam's length, the calls its
// receivers get, the deaths and broken props that follow, and the hum the lasers share. Laser()
// places a laser through SpawnHazard, and bodies are then put in its beam or beside it, with
// gravity off so that they stay where they are put. Receiver counts, death reports and game events
// are read after a few steps. The hum depends on a static flag common to the lasers, so there the
// order in which they are made and destroyed matters.
class LaserTest : public HazardTestWorld {
protected:
    // A laser at the origin pointing down; its beam starts just below the housing.
    LaserBehaviour* Laser(const char* templatePath = "Prefabs/Hazards/Laser", Vector2 at = {}) {
        return SpawnHazard<LaserBehaviour>(templatePath, at);
    }
    // Counts how often the hum was started since the test began, not how many hums are sounding
    // now, so the number never falls when a laser goes.
    int Hums() {
        int hums = 0;
        for (const PlayedSound& s : Audio().played()) hums += s.clip == "laser_hum";
        return hums;
    }
};

TEST_F(LaserTest, TheBeamRunsToWhatBlocksItAndGrowsBackWhenItGoes) {
    LaserBehaviour* laser = Laser();
    ASSERT_NE(laser, nullptr);
    // Lengths are measured from where the beam starts, not from the laser's own position.
    float top = laser->beamTransform->position().y;
    GameObject* obstacle = nullptr;
    struct Stage {
        const char* what;
        std::function<void()> change;
        float length;
    };
    // The stages build on each other and must run in this order: the last one destroys the
    // obstacle that the second one made.
    const Stage stages[] = {
        {"clear", [] {}, 90},
        {"an obstacle at 4",
         [&] {
             // The box is 1 high and centred 4.5 below the beam's start, so its upper face is at
             // 4, where the beam has to stop.
             obstacle = Box("Obstacle", "Default", {0, top - 4.5f}, {2, 1}, RigidbodyType2D::Static)
                            ->gameObject();
         },
         4},
        {"the obstacle gone", [&] { Object::Destroy(obstacle); }, 90},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.what);
        stage.change();
        Steps(2);
        EXPECT_NEAR(laser->BeamLength(), stage.length, 1e-3f);
        EXPECT_NEAR(laser->beamSpriteRenderer->size().y, stage.length, 1e-3f);
        EXPECT_NEAR(laser->shineSpriteRenderer->size().y, stage.length, 1e-3f);
        EXPECT_FLOAT_EQ(laser->beamSpriteRenderer->size().x, 0.1f) << "the width stays";
        EXPECT_NEAR(laser->beamCollider->size().y, stage.length, 1e-3f);
        // The collider is centred on the beam, so its offset is half the length downwards: a beam
        // of 4 has an offset of -2. Changing the size alone would leave it reaching above the
        // housing.
        EXPECT_NEAR(laser->beamCollider->offset().y, -stage.length / 2, 1e-3f);
        EXPECT_FLOAT_EQ(laser->beamCollider->size().x, 0.1f);
        EXPECT_NEAR(laser->laserEndParticles->localPosition().y, -stage.length, 1e-3f);
        EXPECT_NEAR(laser->laserEndParticles->position().y, top - stage.length, 1e-3f);
    }
}

TEST_F(LaserTest, ABodyOutsideTheBlockingLayersLetsTheBeamThrough) {
    LaserBehaviour* laser = Laser();
    Hits hits;
    // The receiver is in the beam too: it must be called and yet not shorten the beam.
    Receiver("Enemy", {0, -3}, hits);
    Box("Glass", "Ignore Raycast", {0, -5}, {2, 0.5f}, RigidbodyType2D::Static);
    Steps(2);
    EXPECT_NEAR(laser->BeamLength(), 90, 1e-3f);
    EXPECT_EQ(hits.plain, 1);
}

struct EntryCase {
    const char* name;
    const char* laser;
    int plain;
    int explosion;
};
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the same moves against both kinds of laser; exactly one of the two counters is expected to
// grow in each case.
class LaserEntryTest : public LaserTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LaserEntryTest, EveryEntryIsOneCallOfTheLasersKind) {
    const EntryCase& c = GetParam();
    Laser(c.laser);
    Hits hits;
    Rigidbody2D* body = Receiver("Receiver", {3, -2}, hits);
    // Settles the world with the receiver 3 to the side, so the later calls can come only from the
    // moves into the beam.
    Steps(2);
    EXPECT_EQ(hits.plain + hits.explosion, 0) << "outside the beam";

    body->transform()->SetPosition({0, -2});
    Steps(20);
    EXPECT_EQ(hits.plain, c.plain) << "once, however long it stays";
    EXPECT_EQ(hits.explosion, c.explosion);

    // Two steps outside let the laser notice that the body has left. Moving it straight from one
    // depth to another inside the beam would not be a new entry.
    body->transform()->SetPosition({3, -2});
    Steps(2);
    body->transform()->SetPosition({0, -4});
    Steps(2);
    EXPECT_EQ(hits.plain, 2 * c.plain) << "a new entry, a new call";
    EXPECT_EQ(hits.explosion, 2 * c.explosion);
}

INSTANTIATE_TEST_SUITE_P(
    Lasers, LaserEntryTest,
    ::testing::Values(EntryCase{"Plain", "Prefabs/Hazards/Laser", 1, 0},
                      EntryCase{"Exploding", "Prefabs/Hazards/ExplodingLaser", 0, 1}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(LaserTest, AnEnemyInTheBeamDiesByLaserOnce) {
    // Even the exploding laser reports Laser as the cause here; an explosion is reported when a
    // crate it sets off does the killing, as a later test shows.
    Laser("Prefabs/Hazards/ExplodingLaser", {0, 4});
    NPCEntity* body = Enemy("Enemy", {0, -2});
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(StepUntilReported());
    Steps(30);
    EXPECT_EQ(reports, (std::vector<Report>{{"Enemy", DeathCause::Laser}}));
    EXPECT_TRUE(body->GetComponent<Ragdoll2D>()->RagdollEnabled());
}

// Every body kind a stage places carries the receiver: a beam or an arc kills it.
class BodyKindTest : public LaserTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BodyKindTest, DiesByLaserInABeamAndInAnArc) {
    const std::string kind = GetParam();
    // Hostages and referees are kept in a different folder from the enemies; the kind is both the
    // template's name and the test's name.
    const std::string path = kind == "Hostage" || kind == "Referee"
                                 ? "Prefabs/Characters/Hostages/" + kind
                                 : "Prefabs/Characters/Enemies/" + kind;
    Laser("Prefabs/Hazards/Laser", {-2, 4});
    // Only the success of the spawn matters, so the general MonoBehaviour type is enough. The
    // fence stands well away from the beam at x -2, so each body meets one hazard.
    ASSERT_NE(SpawnHazard<MonoBehaviour>("Prefabs/Hazards/ElectricFence", {3, 1}), nullptr);
    ASSERT_NE(Enemy("InTheBeam", {-2, -2}, {}, path), nullptr);
    ASSERT_NE(Enemy("InTheArc", {2.25f, 0}, {}, path), nullptr);
    // Waits for both deaths. Either hazard may kill first, so the reports are compared without
    // regard to order.
    ASSERT_TRUE(StepUntilReported(2));
    Steps(10);
    EXPECT_THAT(reports, ::testing::UnorderedElementsAre(Report{"InTheBeam", DeathCause::Laser},
                                                         Report{"InTheArc", DeathCause::Laser}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BodyKindTest,
                         ::testing::Values("StandardEnemy", "ArmoredEnemy", "RunnerEnemy",
                                           "MedicEnemy", "BlockerEnemy", "CoachEnemy", "GunEnemy",
                                           "SpearEnemy", "Hostage", "Referee"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// What the props' own receivers make of each laser: the exploding beam sets the explosive crate
// off, breaks a plain crate and a drone; the plain beam breaks only the drone.
struct PropCase {
    const char* name;
    const char* laser;
    const char* prop;
    // Whether the prop is destroyed is kept apart from how: a plain crate goes without any event,
    // an explosive one with a blast and a drone with its own event.
    bool gone;
    int blasts;
    int drones;
};
void PrintTo(const PropCase& c, std::ostream* os) {
    *os << c.name;
}

class LaserPropTest : public LaserTest, public ::testing::WithParamInterface<PropCase> {
protected:
    LaserPropTest() {
        GameActions::OnExplosionBoxDestroyed += [this] { ++blasts; };
        GameActions::OnDroneDestroyed.Add(Delegate<>([this] { ++drones; }));
    }
    // The handlers capture this and sit in global events, so they must go before the fixture does.
    // Clear() drops all handlers of the event, not just these.
    ~LaserPropTest() override {
        GameActions::OnExplosionBoxDestroyed.Clear();
        GameActions::OnDroneDestroyed.Clear();
    }
    int blasts = 0;
    int drones = 0;
};

TEST_P(LaserPropTest, ThePropsReceiverDecidesWhatTheBeamDoes) {
    const PropCase& c = GetParam();
    Laser(c.laser, {0, 3});
    GameObject* prop = LevelWorld::Spawn(c.prop, Vector3(Vector2{0, -2}), 0);
    ASSERT_NE(prop, nullptr);
    // A drone would fly out of the beam on its own; it is held still. Other props have no
    // BalloonBehaviour and skip this.
    if (auto* drone = prop->GetComponent<BalloonBehaviour>()) drone->balloonVelocity = {0, 0};
    // The prop may be destroyed during the steps, so its fate is read through a Ref and not
    // through the raw pointer.
    Ref<GameObject> held(prop);
    Steps(60);
    EXPECT_EQ(!held, c.gone);
    EXPECT_EQ(blasts, c.blasts);
    EXPECT_EQ(drones, c.drones);
}

INSTANTIATE_TEST_SUITE_P(
    Props, LaserPropTest,
    ::testing::Values(
        PropCase{"PlainLeavesTheExplosiveCrate", "Prefabs/Hazards/Laser",
                 "Prefabs/Props/ExplosionBox", false, 0, 0},
        PropCase{"ExplodingSetsTheExplosiveCrateOff", "Prefabs/Hazards/ExplodingLaser",
                 "Prefabs/Props/ExplosionBox", true, 1, 0},
        PropCase{"PlainLeavesTheCrate", "Prefabs/Hazards/Laser", "Prefabs/Props/Crate", false, 0,
                 0},
        PropCase{"ExplodingBreaksTheCrate", "Prefabs/Hazards/ExplodingLaser", "Prefabs/Props/Crate",
                 true, 0, 0},
        PropCase{"PlainBreaksTheDrone", "Prefabs/Hazards/Laser", "Prefabs/Props/Drone", true, 0, 1},
        PropCase{"ExplodingBreaksTheDrone", "Prefabs/Hazards/ExplodingLaser", "Prefabs/Props/Drone",
                 true, 0, 1}),
    [](const ::testing::TestParamInfo<PropCase>& info) { return info.param.name; });

// The explosive crate the exploding beam sets off is a real blast: the enemy beside it, out of
// the beam, dies by the explosion.
TEST_F(LaserTest, TheExplodingBeamsBlastKillsAnEnemyBesideTheCrate) {
    Laser("Prefabs/Hazards/ExplodingLaser", {0, 3});
    ASSERT_NE(LevelWorld::Spawn("Prefabs/Props/ExplosionBox", Vector3(Vector2{0, -2}), 0), nullptr);
    // At x 1.2 the enemy is far outside a beam 0.1 wide, so the beam itself cannot be what kills
    // it.
    NPCEntity* enemy = Enemy("Enemy", {1.2f, -3.5f});
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(StepUntilReported());
    EXPECT_EQ(reports, (std::vector<Report>{{"Enemy", DeathCause::Explosion}}));
}

TEST_F(LaserTest, OnlyTheLaserThatHumsGivesTheHumUp) {
    // This one must be made first: it takes the hum, and the second finds the flag already set.
    LaserBehaviour* first = Laser();
    LaserBehaviour* second = Laser("Prefabs/Hazards/Laser", {3, 0});
    Steps(1);
    EXPECT_EQ(Hums(), 1) << "two lasers, one hum";
    EXPECT_TRUE(LaserBehaviour::InteractionSoundPlaying);

    // The silent one goes: the first still hums, so a new laser stays silent.
    Object::Destroy(second->gameObject());
    Steps(1);
    Laser("Prefabs/Hazards/Laser", {-3, 0});
    Steps(1);
    EXPECT_EQ(Hums(), 1);

    // The humming one goes: the next laser to start hums again.
    Object::Destroy(first->gameObject());
    Steps(1);
    // The flag is down although the laser at x -3 still runs: a laser that started silent does not
    // take the hum over later.
    EXPECT_FALSE(LaserBehaviour::InteractionSoundPlaying);
    Laser("Prefabs/Hazards/Laser", {1, 0});
    Steps(1);
    // The count covers the whole test: one start by the first laser and one by the laser just
    // made.
    EXPECT_EQ(Hums(), 2);
}

}  // namespace
