// The enemy base on the real enemy template: its announcement, its death sound and the order
// of what a death reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioIndividualPlayer.h"
#include "tests/content/npc/BodyTestWorld.h"

namespace {

// Follows an enemy from its announcement to the reports of its death, on bodies made by the shared
// body fixture. Listeners are added to the global events before the step or the kill that fires
// them, and they record what has happened by the time they are called, so the tests check order as
// well as outcome. A death first plays the sound and the haptic pulse, then reports the enemy,
// then the cause. Which sound is heard depends on the body's type, and the reports come even when
// there is none.
class EnemyControllerTest : public BodyTestWorld {};

// Counts the frames its object has run.
class FrameProbe : public MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(EnemyControllerTest, AnEnemyIsAnnouncedOnceBeforeItsFirstFrame) {
    std::vector<int> updatesWhenAnnounced;
    EnemyController* announced = nullptr;
    // Added before the enemy is made, so an announcement at creation would be caught as well. The
    // probe on the same object tells how many frames it had run at that moment.
    GameActions::OnEnemySpawned.Add([&](EnemyController* enemy) {
        announced = enemy;
        updatesWhenAnnounced.push_back(enemy->GetComponent<FrameProbe>()->updates);
    });
    TypeRegistry::Instance().Register<FrameProbe>("Tests.FrameProbe");
    NPCEntity* body = Enemy("Body", {0, 0}, [](GameObject* go) { go->AddComponent<FrameProbe>(); });
    EXPECT_TRUE(updatesWhenAnnounced.empty()) << "not at creation";
    Steps(3);
    // One entry after three steps means a single announcement, and its value of 0 means that no
    // Update had run before it.
    EXPECT_EQ(updatesWhenAnnounced, (std::vector<int>{0}));
    EXPECT_EQ(announced, body->GetComponent<EnemyController>());
}

TEST_F(EnemyControllerTest, KillEnemyPlaysAPersistentSoundPulsesThenReportsTheEnemyAndTheCause) {
    std::vector<std::string> order;
    // Writes down how many sounds and pulses exist at the moment of the call. "enemy after 1
    // sound, 1 pulse" therefore proves that both came before that report.
    auto moment = [&](const std::string& what) {
        order.push_back(what + " after " + std::to_string(Audio().played().size()) + " sound, " +
                        std::to_string(HapticsService::Pulses().size()) + " pulse");
    };
    NPCEntity* body = Enemy("Body", {0, 0});
    auto* enemy = body->GetComponent<EnemyController>();
    GameActions::OnSpecificEnemyDie.Add([&](EnemyController* who) {
        EXPECT_EQ(who, enemy);
        moment("enemy");
    });
    GameActions::OnEnemyDeath.Register([&](DeathCause cause) {
        EXPECT_EQ(cause, DeathCause::Laser);
        moment("cause");
    });
    Steps(1);
    // Taken while the enemy still exists, because the body is destroyed later and the field cannot
    // be read through it then.
    Ref<AudioSource> sound = enemy->enemyDeathSound;

    body->OnLaserEnter();
    EXPECT_EQ(order, (std::vector<std::string>{"enemy after 1 sound, 1 pulse",
                                               "cause after 1 sound, 1 pulse"}));
    ASSERT_EQ(HapticsService::Pulses().size(), 1u);
    EXPECT_EQ(HapticsService::Pulses()[0].kind, HapticsService::Feedback::MediumImpact);
    ASSERT_TRUE(sound);
    auto* player = sound->transform()->parent()->GetComponent<AudioIndividualPlayer>();
    ASSERT_NE(player, nullptr) << "the sound left the body for a player of its own";
    // Destroying an object takes its children along, so the sound survives this only if it no
    // longer hangs under the body.
    Object::Destroy(body->gameObject());
    Steps(2);
    EXPECT_TRUE(sound) << "and outlives it";
}

struct SoundCase {
    const char* name;
    EnemyType type;
    std::vector<std::string> standard;
    std::vector<std::string> big;
    std::vector<std::string> heard;  // empty: nothing plays
};
// GoogleTest calls this to print a parameter, so a failure shows the case's name instead of raw
// bytes.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class DeathSoundTest : public EnemyControllerTest,
                       public ::testing::WithParamInterface<SoundCase> {};

TEST_P(DeathSoundTest, TheBodysTypeChoosesTheList) {
    const SoundCase& c = GetParam();
    auto clips = [](const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<AudioClip>> list;
        for (const std::string& n : names)
            list.push_back(Resources::Load<AudioClip>("Sounds/" + n));
        return list;
    };
    NPCEntity* body = Enemy("Body", {0, 0}, [&](GameObject* go) {
        // Type, lists and source are set before the creation callbacks run. The clip put on the
        // source here must not be heard: in the silent cases it would show up as a played sound.
        go->GetComponent<NPCEntity>()->enemyType = c.type;
        auto* enemy = go->GetComponent<EnemyController>();
        enemy->deathSounds = clips(c.standard);
        enemy->bigDeathSounds = clips(c.big);
        // A clip the source came with is not a death sound of its own.
        enemy->enemyDeathSound->clip = Resources::Load<AudioClip>("Sounds/hit");
    });
    int deaths = 0;
    GameActions::OnSpecificEnemyDie.Add([&](EnemyController*) { ++deaths; });
    Steps(1);
    body->Kill({0, 1}, {});
    EXPECT_EQ(deaths, 1) << "the report does not wait for a sound";
    if (c.heard.empty()) {
        EXPECT_TRUE(Audio().played().empty());
        return;
    }
    ASSERT_EQ(Audio().played().size(), 1u);
    // Either clip of a list with two entries may be chosen, so the test asks for membership and
    // not for one fixed name.
    EXPECT_NE(std::find(c.heard.begin(), c.heard.end(), Audio().played()[0].clip), c.heard.end())
        << Audio().played()[0].clip;
}

// EmptyListIsSilent shows that an empty list does not fall back on the other one, and BossGetsNone
// that a boss is not treated as a big enemy, since both of its lists are filled. The last argument
// turns the case names into test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sounds, DeathSoundTest,
    ::testing::Values(
        SoundCase{"Standard",
                  EnemyType::Standard,
                  {"death_standard_1", "death_standard_2"},
                  {"death_big"},
                  {"death_standard_1", "death_standard_2"}},
        SoundCase{"Big", EnemyType::Big, {"death_standard_1"}, {"death_big"}, {"death_big"}},
        SoundCase{"EmptyListIsSilent", EnemyType::Standard, {}, {"death_big"}, {}},
        SoundCase{"BossGetsNone", EnemyType::Boss, {"death_standard_1"}, {"death_big"}, {}}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

TEST_F(EnemyControllerTest, ADeathSoundOnTheEnemysOwnObjectIsReportedAndNeverTakesTheEnemyAlong) {
    NPCEntity* body = Enemy("Body", {0, 0}, [](GameObject* go) {
        auto* enemy = go->GetComponent<EnemyController>();
        // Puts the source on the enemy itself. Moving it to a player that later removes itself
        // would then move and remove the whole enemy, so the sound is refused with an error.
        enemy->enemyDeathSound = go->AddComponent<AudioSource>();
    });
    Ref<GameObject> enemy(body->gameObject());
    Steps(1);
    body->Kill({0, 1}, {});
    // Long enough for a sound's player to have cleaned up after itself, which is when an enemy
    // taken along would disappear.
    t.StepSeconds(2);
    EXPECT_TRUE(Audio().played().empty());
    EXPECT_TRUE(enemy) << "the ragdoll stays in the level";
    EXPECT_EQ(enemy->transform()->parent()->name(), "Holder") << "where it was made";
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "must sit on an object of its own"));
}

TEST_F(EnemyControllerTest, AnEnemyWithoutABodyIsReportedAndStillAnnounced) {
    int announced = 0;
    GameActions::OnEnemySpawned.Add([&](EnemyController*) { ++announced; });
    // The controller is added to an active object that has nothing else on it. The lack of a body
    // is logged, but it must not keep back the announcement that others count on.
    GameObject::Create("Bare")->AddComponent<EnemyController>();
    Steps(1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "has no NPCEntity"));
}

}  // namespace
