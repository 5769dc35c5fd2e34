// The teleporting and the chair-throwing bosses on their real templates: stages, the bar, the
// hit sequence and its input, the killed look, the chairs and the fresh body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bosses/BodyFader.h"
#include "content/bosses/BossChairThrowingController.h"
#include "content/bosses/BossGorvaneController.h"
#include "content/bosses/HealthBar.h"
#include "content/enemies/EnemySkin.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/skins/SkinAtlas.h"
#include "frontend/skins/SkinElement.h"
#include "level/hud/UI_BulletsList.h"
#include "tests/content/enemies/EnemiesTestWorld.h"

namespace {

// Puts bosses built from their templates through whole fights and checks them after fixed spans of
// simulated time. Staged makes the marks and props, hands the stage list to the boss before its
// creation and runs one step, so a test begins with the fight opened. Hit then strikes through the
// boss's entity, Seconds lets the sequence run, and Bar and Props read back the result. The input
// string grows from the boss's creation on, so expectations spell out its whole history and not
// just the last change.
class StagedBossTest : public EnemiesTestWorld {
protected:
    StagedBossTest() {
        // Registered before a boss exists, so the switch-off at its start is recorded too; "-+"
        // means off, then on again.
        GameActions::OnInputEnableChanged.Register([this](bool on) { input += on ? '+' : '-'; });
    }

    // A boss of Prefabs/Bosses/<kind> with one stage per entry of xs, standing on marks at
    // those x; stages listed in mirror turn the boss round when it arrives.
    // A boss of Prefabs/Bosses/<kind>, named after it; configure runs before its creation.
    GameObject* Boss(const std::string& kind, float x,
                     const std::function<void(GameObject*)>& configure = {}) {
        GameObject* go = SpawnConfigured("Prefabs/Bosses/" + kind, {x, 0}, [&](GameObject* g) {
            g->SetName(kind);
            if (configure) configure(g);
        });
        EXPECT_NE(go, nullptr) << kind;
        return go;
    }
    // Needs at least one x, because xs[0] is also the spawn position, and BossT must be the
    // controller on the template. Gives null when the spawn failed, which Boss has by then
    // recorded as a failure.
    template <class BossT>
    BossT* Staged(const std::string& kind, std::vector<float> xs, std::vector<int> mirror = {}) {
        std::vector<BossStage> stages;
        for (size_t i = 0; i < xs.size(); ++i) {
            BossStage stage;
            GameObject* mark = GameObject::Create("Mark" + std::to_string(i));
            mark->transform()->SetPosition({xs[i], 0});
            stage.position = mark->transform();
            stage.stageObjectsHolder = GameObject::Create("Props" + std::to_string(i));
            props.push_back(stage.stageObjectsHolder);
            // Or-ing keeps a match when later entries differ: with mirror {1, 2}, stage 1 is set
            // by the 1 and not cleared by the 2.
            for (int m : mirror) stage.changeRotation |= m == static_cast<int>(i);
            stages.push_back(stage);
        }
        // The stages go in through configure, before creation, because a boss that starts with an
        // empty list logs a message and opens no fight.
        GameObject* go =
            Boss(kind, xs[0], [&](GameObject* g) { g->GetComponent<BossT>()->stages = stages; });
        BossT* boss = go ? go->GetComponent<BossT>() : nullptr;
        Steps(1);
        return boss;
    }
    // Causes other than Laser and Explosion count as contact. That Kill takes the boss's present
    // x, since the stages move it about.
    void Hit(BossGorvaneController* boss, DeathCause cause = DeathCause::OtherObject) {
        NPCEntity* entity = boss->entity.get();
        switch (cause) {
            case DeathCause::Laser:
                entity->OnLaserEnter();
                break;
            case DeathCause::Explosion:
                entity->OnExplosion({2, 2});
                break;
            default:
                entity->Kill({boss->transform()->position().x, 1.5f}, {3, 0});
                break;
        }
    }
    // Converts to whole steps of 0.02 s. Adding 0.5 rounds, so a quotient just under a whole
    // number does not lose a step; 1.2 s gives 60 steps.
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    // Width of the front bar relative to the back bar: 1 is full, 2/3 is left after one of three
    // hits. A missing bar is recorded with ADD_FAILURE because the fatal ASSERT macros cannot be
    // used in a function that returns a value; -1 then matches no expected reading.
    static float Bar(BossGorvaneController* boss) {
        if (!boss->hpBar || !boss->hpBar->frontBar || !boss->hpBar->backBar) {
            ADD_FAILURE() << "the boss has no whole bar";
            return -1;
        }
        return boss->hpBar->frontBar->localScale().x / boss->hpBar->backBar->localScale().x;
    }
    std::string Props() const {
        std::string shown;
        // The null test comes first, since a destroyed object has no active state to ask for: 'x'
        // is destroyed, 'o' shown, '.' hidden. "xo." thus means the second of three stages.
        for (const Ref<GameObject>& p : props) shown += !p ? 'x' : p->activeSelf() ? 'o' : '.';
        return shown;
    }

    std::string input;
    std::vector<Ref<GameObject>> props;
};

// ---------------------------------------------------------------------------------------------
// The teleporting boss.

struct KillCase {
    const char* name;
    DeathCause cause;
};
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class TeleportingBossTest : public StagedBossTest,
                            public ::testing::WithParamInterface<KillCase> {};

TEST_P(TeleportingBossTest, ThreeHitsTakeThreeStagesAndTheLastKillsWithItsCause) {
    auto* boss = Staged<BossGorvaneController>("Gorvane", {-2, 0, 2}, {1});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(input, "-+") << "without an intro panel the boss starts itself";
    EXPECT_EQ(Props(), "o..");
    EXPECT_TRUE(spawned.empty()) << "a staged boss is not announced";
    float scaleX = boss->transform()->localScale().x;

    struct After {
        float bar;
        float x;
        float scaleX;
        const char* props;
    };
    // The first of three hits leaves 2/3 of the bar and moves the boss to the mark at 0, where
    // mirror {1} flips it. The second leaves 1/3 at x 2; stage 2 is not listed, so the flipped
    // scale stays.
    const After afterHit[] = {{2.f / 3, 0, -scaleX, "xo."}, {1.f / 3, 2, -scaleX, "xxo"}};
    for (const After& a : afterHit) {
        Hit(boss);
        // Longer than the sequence, which ends about one second after the hit; a shorter wait
        // could catch the boss midway.
        Seconds(1.2f);
        EXPECT_NEAR(Bar(boss), a.bar, 1e-4);
        EXPECT_NEAR(boss->transform()->position().x, a.x, 1e-4);
        EXPECT_EQ(boss->transform()->localScale().x, a.scaleX);
        EXPECT_EQ(Props(), a.props);
        EXPECT_FALSE(boss->IsHit());
        EXPECT_TRUE(deaths.empty());
    }
    EXPECT_EQ(input, "-+-+-+");

    Hit(boss, GetParam().cause);
    Steps(2);
    EXPECT_EQ(deaths, (std::vector<Death>{{"Gorvane", GetParam().cause}}));
    EXPECT_FALSE(boss->hpBar->gameObject()->activeSelf());
    EXPECT_FALSE(boss->ik->activeSelf());
    EXPECT_FALSE(boss->animator->enabled());
    EXPECT_TRUE(Dead(boss->gameObject()));
    auto killed = Resources::Load<Skins::SkinAtlas>("Looks/Bosses/GorvaneKilled");
    ASSERT_TRUE(killed);
    ASSERT_EQ(killed->parts.front().part, "Torso");
    EXPECT_EQ(Part(boss->gameObject(), "Torso")->GetComponent<SpriteRenderer>()->color(),
              killed->parts.front().color)
        << "the killed look";

    Hit(boss);
    Seconds(1.2f);
    EXPECT_EQ(deaths.size(), 1u) << "the dead boss ignores every later hit";
    EXPECT_EQ(input, "-+-+-+") << "and the input stays off";
}

INSTANTIATE_TEST_SUITE_P(Causes, TeleportingBossTest,
                         ::testing::Values(KillCase{"Contact", DeathCause::OtherObject},
                                           KillCase{"Laser", DeathCause::Laser},
                                           KillCase{"Explosion", DeathCause::Explosion}),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                             return info.param.name;
                         });

// The turn is relative to the present facing: stage 1 flips to -1, stage 2 flips back to 1, and
// stage 3, not listed, leaves it at 1. Four stages are needed so that the third hit does not kill.
TEST_F(StagedBossTest, AMirroredStageTurnsTheBossEachTimeItArrives) {
    auto* boss = Staged<BossGorvaneController>("Gorvane", {-2, 0, 2, -1}, {1, 2});
    float scaleX = boss->transform()->localScale().x;
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        Hit(boss);
        Seconds(1.2f);
        seen.push_back(boss->transform()->localScale().x / scaleX);
    }
    EXPECT_EQ(seen, (std::vector<float>{-1, 1, 1}));
}

// The extra strikes fall 0.3 s and 0.7 s after the first, inside the sequence. Had they counted,
// the third would have killed a boss of three stages; instead currStage is 1 and one third of the
// bar is gone.
TEST_F(StagedBossTest, HitsDuringTheSequenceAreIgnoredAndInputIsOffMeanwhile) {
    auto* boss = Staged<BossGorvaneController>("Gorvane", {-2, 0, 2});
    Hit(boss);
    Seconds(0.3f);
    EXPECT_TRUE(boss->fader->fadeOut);
    Hit(boss);
    Seconds(0.4f);
    Hit(boss, DeathCause::Laser);
    EXPECT_EQ(boss->currStage, 1);
    EXPECT_EQ(input, "-+-");
    Seconds(0.5f);
    EXPECT_EQ(input, "-+-+") << "about one second after the hit";
    EXPECT_NEAR(Bar(boss), 2.f / 3, 1e-4);
}

// A bullet costs the boss no stage: it enters the hit state and the input goes off for a while,
// but stage, bar and position come out as before. The next mark is at 1, so a wrong advance would
// show in x.
TEST_F(StagedBossTest, ABulletThroughTheTriggerFadesTheBossAtTheSameStage) {
    auto* boss = Staged<BossGorvaneController>("Gorvane", {0, 1, 2});
    Fire({-4, 1.2f}, {1, 0});
    Seconds(0.3f);
    EXPECT_TRUE(boss->IsHit());
    EXPECT_EQ(input, "-+-");
    Seconds(1);
    EXPECT_EQ(boss->currStage, 0);
    EXPECT_NEAR(Bar(boss), 1, 1e-4);
    EXPECT_NEAR(boss->transform()->position().x, 0, 1e-4);
    EXPECT_EQ(input, "-+-+");
    EXPECT_FALSE(Dead(boss->gameObject()));
}

TEST_F(StagedBossTest, PushedOffScreenTheBossFadesBackWithoutLoss) {
    auto* boss = Staged<BossGorvaneController>("Gorvane", {-1, 0, 2});
    // Far from the mark at -1. Coming back to that x with a full bar shows that the stage is
    // resumed, not advanced.
    boss->rb->SetPosition({30, 0});
    Steps(2);
    Seconds(1.2f);
    EXPECT_EQ(boss->currStage, 0);
    EXPECT_NEAR(boss->transform()->position().x, -1, 1e-4);
    EXPECT_NEAR(Bar(boss), 1, 1e-4);
    EXPECT_FALSE(Dead(boss->gameObject()));
    EXPECT_TRUE(deaths.empty());
}

TEST_F(StagedBossTest, ABossWithoutStagesStartsNoFight) {
    LogCapture logs;
    GameObject* go = Boss("Gorvane", 0);
    Steps(1);
    EXPECT_TRUE(logs.Contains("has no stages")) << logs.Dump();
    auto* boss = go->GetComponent<BossGorvaneController>();
    EXPECT_EQ(input, "-") << "the input stays off";
    Hit(boss);
    Seconds(1.2f);
    // A staged boss has left the hit state after the same 1.2 s; without stages it stays in it and
    // no death is reported.
    EXPECT_TRUE(boss->IsHit());
    EXPECT_TRUE(deaths.empty());
}

// ---------------------------------------------------------------------------------------------
// The chair boss.

class ChairBossTest : public StagedBossTest {
protected:
    ChairBossTest() {
        GameObject* go = Spawn("Prefabs/UI/HUD/BulletsAndStatusList");
        bullets = go ? go->GetComponentInChildren<UI_BulletsList>() : nullptr;
    }
    UI_BulletsList* bullets = nullptr;
};

TEST_F(ChairBossTest, ChairsAreRefilledAtEachStageChangeButNotAtTheKillingHit) {
    auto* boss = Staged<BossChairThrowingController>("Fennick", {-2, 0, 2});
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(bullets, nullptr);
    Steps(1);
    boss->SetBulletList(bullets);
    EXPECT_EQ(bullets->BulletsLeft(), 3);

    // Two rounds, because with three stages the third hit kills. Each round spends one of three
    // chairs, still reads 2 at 0.3 s and reads 3 again by 0.9 s.
    for (int hit = 0; hit < 2; ++hit) {
        bullets->UseBullet();
        Hit(boss);
        Seconds(0.3f);
        EXPECT_EQ(bullets->BulletsLeft(), 2) << "not before it stands up";
        Seconds(0.6f);
        EXPECT_EQ(bullets->BulletsLeft(), 3) << "hit " << hit;
    }
    bullets->UseBullet();
    Hit(boss);
    Seconds(1);
    EXPECT_EQ(bullets->BulletsLeft(), 2) << "the spent chair stays spent";
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].enemy, "Fennick");
}

TEST_F(ChairBossTest, TheNewBodyAnimatesIsSkinnedAndRagdollsAtTheNextHit) {
    auto* boss = Staged<BossChairThrowingController>("Fennick", {-2, 0, 2});
    ASSERT_NE(boss, nullptr);
    // Kept as a Ref so that it can tell of the old body's destruction after boss->body has been
    // replaced.
    Ref<GameObject> oldBody = boss->body;
    auto* ragdoll = boss->GetComponent<Ragdoll2D>();
    size_t bones = ragdoll->ragdollBones.size();
    auto* skin = boss->GetComponent<Skins::EnemySkin>();
    size_t elements = skin->skinElements.size();
    // Equal counts further down would prove nothing if both were zero.
    ASSERT_GT(bones, 0u);

    Hit(boss);
    Seconds(0.2f);
    EXPECT_TRUE(ragdoll->RagdollEnabled()) << "knocked down";
    EXPECT_EQ(input, "-+-");
    Seconds(0.6f);
    EXPECT_FALSE(oldBody) << "the old body is gone at once";
    ASSERT_TRUE(boss->body);
    EXPECT_EQ(boss->body->name(), "FennickBody");
    EXPECT_FALSE(ragdoll->RagdollEnabled());
    EXPECT_EQ(ragdoll->ragdollBones.size(), bones) << "no old bone collected again";
    EXPECT_EQ(skin->skinElements.size(), elements) << "no old skin element collected again";
    // The count alone could hide references into the old body, so the owner of each element is
    // checked as well.
    for (const Ref<Skins::SkinElement>& e : skin->skinElements)
        EXPECT_TRUE(e->transform()->IsChildOf(boss->body->transform()));
    ASSERT_TRUE(boss->animator);
    EXPECT_TRUE(boss->animator->enabled());
    EXPECT_EQ(boss->animator->gameObject(), boss->body.get());
    ASSERT_TRUE(boss->ik);
    EXPECT_TRUE(boss->ik->transform()->IsChildOf(boss->body->transform()));
    EXPECT_NEAR(boss->transform()->position().x, 0, 1e-4);
    EXPECT_EQ(input, "-+-+");

    Hit(boss);
    Seconds(0.2f);
    EXPECT_TRUE(ragdoll->RagdollEnabled()) << "the fresh bones fall at the next hit";
    for (const Ref<RagdollBone>& bone : ragdoll->ragdollBones)
        EXPECT_TRUE(bone->transform()->IsChildOf(boss->body->transform()));
}

}  // namespace
