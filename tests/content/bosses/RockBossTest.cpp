// The rock boss on its real template against a stand-in hero: a body on the "Player" layer that
// the test moves where a thrown hero would fly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bosses/BossRockController.h"
#include "content/bosses/BossRockHand.h"
#include "content/bosses/BossRockHead.h"
#include "content/bosses/BossRockTutorial.h"
#include "content/bosses/IBossAttackingPart.h"
#include "content/bosses/UI_BossFightPanel.h"
#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hero/Luchador.h"
#include "tests/content/npc/BodyTestWorld.h"

namespace {

using Part = BossRockController::AttackingPart;
// Where the hero waits between blows. Beat brings him back here, and the first hand's height is
// checked against this y.
constexpr Vector2 kHeroStand{-3, -5};

class RockBossTest : public BodyTestWorld {
protected:
    RockBossTest() {
        // The hero is a dynamic body; without gravity he stays in the air where HeroTo puts him.
        Physics2D::SetGravity({0, 0});
        MainCamera();
        // One character a switch, so a single string shows both the order and the number of
        // changes: "-+-" is off, on, off.
        GameActions::OnInputEnableChanged.Register([this](bool on) { input += on ? '+' : '-'; });
        GameActions::OnPlayerDie.Register([this] { ++heroDeaths; });
        GameActions::OnEnemySpawned.Add([this](EnemyController*) { ++announced; });
        GameActions::OnEnemyDeath.Register(
            [this](DeathCause cause) { bossDeaths.push_back(cause); });
        hero = Box("Hero", "Player", kHeroStand, {0.8f, 1.6f});
        hero->gameObject()->AddComponent<Luchador>();
    }

    // The boss with its parts in the scene order given (names of the body's children).
    BossRockController* Boss(std::vector<std::string> order = {}) {
        // The callback reorders the children before the boss's first frame. Indices are given in
        // rising order, so a later move leaves the earlier ones in place; children not named end
        // up behind them.
        GameObject* go = SpawnConfigured("Prefabs/Bosses/RockBoss", {}, [&](GameObject* g) {
            Transform* body = g->transform()->Find("Body");
            for (size_t i = 0; i < order.size(); ++i)
                body->Find(order[i])->SetSiblingIndex(static_cast<int>(i));
        });
        Steps(1);  // its first frame
        return go ? go->GetComponent<BossRockController>() : nullptr;
    }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more at the end, so the last frame counts too. The default of 5 s is 250 frames. done runs
    // repeatedly and must not change anything.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 5) {
        for (int i = 0; i < static_cast<int>(maxSeconds / 0.02f) && !done(); ++i) Steps(1);
        return done();
    }
    // The hero flies to a point (stopped there).
    void HeroTo(Vector2 at) {
        // Body and transform are both set, so physics and code that reads the transform agree at
        // once. Clearing the velocity keeps him from drifting off the point.
        hero->SetPosition(at);
        hero->transform()->SetPosition(at);
        hero->SetVelocity({});
        hero->WakeUp();  // a thrown hero is awake
    }
    static Vector2 At(const Ref<GameObject>& go) { return go->transform()->position(); }
    // The point the hero flies to to hit a part: its fist, or its head.
    static Vector2 Target(IBossAttackingPart* part) {
        if (auto* hand = dynamic_cast<BossRockHand*>(part)) return At(hand->hand);
        // Whatever is not a hand is taken to be the head, so only these two kinds may be passed
        // in.
        return At(dynamic_cast<BossRockHead*>(part)->head);
    }
    // Plays one part from its zone to its defeat: the hero flees the zone and hits the part
    // once its strike is over.
    void Beat(IBossAttackingPart* part) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. Parts must be
        // played in the boss's order, since the wait for the zone gives up after 5 s.
        ASSERT_TRUE(StepUntil([&] { return ZoneReady(part); }));
        Steps(3);  // the zone notices the hero in it
        // Out of the zone before the strike lands; the blow must come after FinishedPunch, because
        // touching a striking fist kills the hero.
        HeroTo({-3, 3});
        ASSERT_TRUE(StepUntil([&] { return part->FinishedPunch(); }));
        Seconds(0.4f);
        // His box is 0.8 wide, so a centre 0.3 to the left still covers the target point, with 0.1
        // to spare.
        HeroTo(Target(part) + Vector2{-0.3f, 0});
        ASSERT_TRUE(StepUntil([&] { return part->Defeated(); }));
        HeroTo(kHeroStand);
    }
    // A hand's zone is ready as soon as it shows; the head's once it has grown.
    static bool ZoneReady(IBossAttackingPart* part) {
        if (auto* hand = dynamic_cast<BossRockHand*>(part))
            return hand->dangerZone && hand->dangerZone->activeSelf();
        return part->DangerZoneReady();
    }
    // The index follows the fight: 0 is the right hand, 1 the left hand and 2 the head.
    IBossAttackingPart* PartOf(BossRockController* boss, int i) {
        return dynamic_cast<IBossAttackingPart*>(boss->atkParts[i].get());
    }

    Rigidbody2D* hero = nullptr;
    std::string input;
    int heroDeaths = 0;
    int announced = 0;
    std::vector<DeathCause> bossDeaths;
};

TEST_F(RockBossTest, RightHandLeftHandThenHeadWhateverTheSceneOrder) {
    for (std::vector<std::string> order : {std::vector<std::string>{},
                                           {"HeadPart", "LeftHand", "RightHand"},
                                           {"LeftHand", "HeadPart"}}) {
        BossRockController* boss = Boss(order);
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->atkParts.size(), 3u);
        std::vector<Part> parts;
        for (int i = 0; i < 3; ++i) parts.push_back(PartOf(boss, i)->AttackingPart());
        EXPECT_EQ(parts, (std::vector<Part>{Part::RightHand, Part::LeftHand, Part::Head}));
        // The frame after it lets the destroyed boss go before the next one is spawned.
        Object::Destroy(boss->gameObject());
        Steps(1);
    }
}

TEST_F(RockBossTest, TheFightFromRisingToDeathWinsByOtherObject) {
    BossRockController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(announced, 1) << "announced like any enemy";
    EXPECT_EQ(input, "-") << "without a panel it rises at once, input off";
    // Rising takes 1 s; the extra 0.1 s leaves room for the input to come back on and the masks to
    // come off.
    Seconds(1.1f);
    EXPECT_EQ(input, "-+");
    EXPECT_NEAR(At(boss->bodyMoveable).y, 0, 1e-3);
    EXPECT_EQ(boss->spritesToUnmaskAfterMove[0]->maskInteraction(), SpriteMaskInteraction::None);

    auto* right = dynamic_cast<BossRockHand*>(PartOf(boss, 0));
    ASSERT_TRUE(StepUntil([&] { return right->dangerZone->activeSelf(); }));
    // The hero stands at y -5, so the hand belongs at -6.
    EXPECT_NEAR(right->transform()->position().y, kHeroStand.y - 1, 1e-4) << "1 below the hero";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Beat(PartOf(boss, i));
        EXPECT_EQ(heroDeaths, 0);
    }
    // Beating the head ends the fight but not yet the boss: input is off at once, while the death
    // is announced only after it has sunk.
    Steps(1);
    EXPECT_EQ(boss->currStage, 3);
    EXPECT_TRUE(bossDeaths.empty());
    EXPECT_EQ(input, "-+-") << "input off before it sinks";

    ASSERT_TRUE(StepUntil([&] { return !bossDeaths.empty(); }, 3));
    EXPECT_EQ(bossDeaths, (std::vector<DeathCause>{DeathCause::OtherObject}));
    EXPECT_EQ(boss->spritesToUnmaskAfterMove[0]->maskInteraction(),
              SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_NEAR(At(boss->bodyMoveable).y, boss->hiddenPos.y, 1e-3);
    // played() covers the whole fight. Each comparison adds 1 for a clip whose name holds the text
    // and 0 otherwise.
    int hits = 0, deathSounds = 0;
    for (const PlayedSound& sound : Audio().played()) {
        hits += sound.clip.find("boss_hit") != std::string::npos;
        deathSounds += sound.clip.find("death") != std::string::npos;
    }
    EXPECT_EQ(hits, 3) << "one per beaten part";
    EXPECT_EQ(deathSounds, 0) << "the boss dies without a sound";
}

struct TouchCase {
    const char* name;
    bool duringStrike;
    bool heroDies;
};
void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

class FistTouchTest : public RockBossTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(FistTouchTest, AStrikingFistKillsTheHeroAndAStruckOneIsBeatenOnce) {
    const TouchCase& c = GetParam();
    BossRockController* boss = Boss();
    auto* right = dynamic_cast<BossRockHand*>(PartOf(boss, 0));
    ASSERT_TRUE(StepUntil([&] { return right->dangerZone->activeSelf(); }));
    Steps(3);
    HeroTo({-3, 3});
    // A running tween on the fist is the sign that it is moving; from here the two cases part.
    ASSERT_TRUE(StepUntil([&] { return Tween::IsTweening(right->hand.get()); }));
    if (c.duringStrike) {
        // The hero's right edge is then 0.5 short of the fist's position, while the 0.3 used after
        // the strike puts that position inside his box.
        HeroTo(At(right->hand) + Vector2{-0.9f, 0});
    } else {
        ASSERT_TRUE(StepUntil([&] { return right->finishedPunch; }));
        HeroTo(At(right->hand) + Vector2{-0.3f, 0});
    }
    Steps(3);
    EXPECT_TRUE(right->gotHitByPlayer);
    EXPECT_EQ(heroDeaths, c.heroDies ? 1 : 0);
    EXPECT_EQ(right->harmedHand->activeSelf(), !c.heroDies);

    // He has to leave and come back, or there would be no second touch to ignore.
    HeroTo({-3, 3});
    Steps(2);
    HeroTo(At(right->hand) + Vector2{-0.3f, 0});
    Steps(5);
    EXPECT_EQ(heroDeaths, c.heroDies ? 1 : 0) << "a second touch does nothing";
    HeroTo({-3, 3});
    Seconds(2.5f);
    EXPECT_EQ(right->defeated, !c.heroDies);
    // The stage is 1 during the right hand's turn and moves to 2 once that hand is beaten; a hand
    // that killed the hero leaves it at 1.
    EXPECT_EQ(boss->currStage, c.heroDies ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Touches, FistTouchTest,
                         ::testing::Values(TouchCase{"DuringTheStrike", true, true},
                                           TouchCase{"AfterTheStrike", false, false}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) {
                             return info.param.name;
                         });

TEST_F(RockBossTest, TheHeadsZoneGrowsToTheHeroAndTheNeckReachesPastHim) {
    BossRockController* boss = Boss();
    // The head's turn comes only after both hands are beaten.
    Beat(PartOf(boss, 0));
    Beat(PartOf(boss, 1));
    auto* head = dynamic_cast<BossRockHead*>(PartOf(boss, 2));
    Vector2 heroAt{-2, -1};
    HeroTo(heroAt);
    ASSERT_TRUE(StepUntil([&] { return head->dangerZone->activeSelf(); }));
    // Taken as soon as the zone shows, before it has grown, to compare with the final length.
    float startScale = head->dangerZone->transform()->localScale().x;
    ASSERT_TRUE(StepUntil([&] { return head->dangerRdy; }));
    Vector2 headAt = At(head->head);
    float reach = (headAt - heroAt).magnitude();
    // The zone reaches from the head into the hero's box (0.8 by 1.6), just past its edge.
    float length = head->dangerZone->transform()->localScale().x;
    EXPECT_GT(length, startScale);
    // The box reaches 0.4 sideways and 0.8 up and down from its centre, so its corners are about
    // 0.894 away. From any direction its edge is therefore less than 0.9 from the centre.
    EXPECT_GT(length, reach - 0.9f);
    EXPECT_LT(length, reach);
    // The zone's own x axis points from the hero back to the head. Both components are compared,
    // so a zone turned the wrong way round fails.
    Vector2 x = head->dangerZone->transform()->right();
    Vector2 away = (headAt - heroAt).normalized();
    EXPECT_NEAR(x.x, away.x, 1e-3);
    EXPECT_NEAR(x.y, away.y, 1e-3);

    // Measured before the strike moves the head. The neck is to stretch a quarter farther than the
    // hero: with a reach of 4 and a full length of 5, the scale would be 4 / 5 * 1.25 = 1.
    float fullLength = (headAt - Vector2(head->hitPosition->position())).magnitude();
    // He leaves once the zone is ready, and the bite still goes to the spot he left.
    HeroTo({-3, 3});
    ASSERT_TRUE(StepUntil([&] { return head->finishedPunch; }));
    EXPECT_NEAR(head->neckVisuals->transform()->localScale().y, reach / fullLength * 1.25f, 1e-3);
    EXPECT_NEAR(At(head->head).x, heroAt.x, 1e-3) << "it bites where the hero stood";
    EXPECT_EQ(heroDeaths, 0);
}

TEST_F(RockBossTest, WithTheIntroPanelItRisesOnlyAfterTheIntro) {
    // Created before the boss, so the boss already finds the panel at its first frame and waits
    // for it.
    GameObject::Create("BossFightPanel")->AddComponent<UI_BossFightPanel>();
    BossRockController* boss = Boss();
    // Still within the 4.5 s of intro and shaking, so the body is hidden; two more seconds pass
    // the 5.5 s at which it has risen.
    Seconds(4);
    EXPECT_EQ(input, "-");
    EXPECT_NEAR(At(boss->bodyMoveable).y, boss->hiddenPos.y, 1e-3);
    Seconds(2);
    EXPECT_EQ(input, "-+") << "3 s of intro, 1.5 s of shaking, 1 s of rising";
    EXPECT_NEAR(At(boss->bodyMoveable).y, 0, 1e-3);
}

TEST_F(RockBossTest, ATutorialShortOfPointsIsReportedAndSkipsTheMissingHands) {
    LogCapture logs;
    GameObject* go = GameObject::Create("Tutorial");
    auto* tutorial = go->AddComponent<BossRockTutorial>();
    GameObject* hand = GameObject::Create("Hand");
    tutorial->hand = hand;
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetPosition({1, 1});
    // One point in each list serves the right hand and leaves the left hand without any.
    tutorial->escapePoints = {point->transform()};
    tutorial->attackPoints = {point->transform()};
    BossRockController* boss = Boss();
    EXPECT_EQ(boss->tutorial.get(), tutorial);
    Steps(1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "BossRockTutorial")) << logs.Dump();
    Beat(PartOf(boss, 0));
    auto* left = PartOf(boss, 1);
    ASSERT_TRUE(StepUntil([&] { return ZoneReady(left); }));
    // Gives the tutorial time to show its hand, so finding it inactive means it was skipped and
    // not merely late.
    Steps(2);
    EXPECT_FALSE(hand->activeSelf()) << "no second escape point: no hand";
    // The missing point costs only the hint: the left hand can still be fought and beaten.
    Beat(left);
    EXPECT_EQ(heroDeaths, 0);
}

}  // namespace
