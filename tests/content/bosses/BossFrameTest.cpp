// What the three boss fights share: the intro that starts them, the two health displays and the
// fade timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bosses/BodyFader.h"
#include "content/bosses/BossGorvaneController.h"
#include "content/bosses/HealthBar.h"
#include "content/bosses/IBoss.h"
#include "content/bosses/UI_BossFightPanel.h"
#include "content/bosses/UI_BossHealth.h"
#include "content/look/CameraShake.h"
#include "content/npc/NPCEntity.h"
#include "foundation/audio/AudioController.h"
#include "foundation/panels/UI_LevelStatus.h"
#include "tests/content/ContentTestWorld.h"

namespace {

// A boss as the intro sees one: it notes when its fight was started.
class RecordingBoss : public MonoBehaviour, public IBoss {
public:
    // Appends instead of setting a flag, so a second start would show up in the size as well as in
    // the times.
    void StartFight() override { startedAt.push_back(Time::timeSinceLevelLoad()); }
    BossType Boss() const override { return type; }
    BossType type = BossType::Gorvane;
    std::vector<float> startedAt;
};

class BossFrameTest : public ContentTestWorld {
protected:
    BossFrameTest() {
        GameObject* go = Spawn("Prefabs/Audio/AudioController");
        audio = go ? go->GetComponent<AudioController>() : nullptr;
        shake = GameObject::Create("Main Camera")->AddComponent<CameraShake>();
        // These three values differ from those the rock's intro sets (10, 0.1 and 2.8), so a test
        // can tell whether the shake was touched.
        shake->shakeSpeed = 3;
        shake->shakeRange = 0.5f;
        shake->shakeTime = 0.4f;
    }
    RecordingBoss* Boss(BossType type, const std::string& name = "Boss") {
        auto* boss = GameObject::Create(name)->AddComponent<RecordingBoss>();
        boss->type = type;
        return boss;
    }
    UI_BossFightPanel* Panel() {
        GameObject* go = GameObject::Create("BossFightPanel");
        // Any scale but zero will do: the zero seen after the first frame must then come from the
        // panel itself.
        go->transform()->SetLocalScale({2, 2, 1});
        return go->AddComponent<UI_BossFightPanel>();
    }
    // A frame is 0.02 s. Adding a half rounds to the nearest frame, where plain truncation could
    // lose one to float error: 2.9 s gives 145 frames.
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }

    AudioController* audio = nullptr;
    CameraShake* shake = nullptr;
};

struct IntroCase {
    const char* name;
    BossType type;
    float startsAt;
    bool rockShake;
};
void PrintTo(const IntroCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class IntroTest : public BossFrameTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroTest, TheIntroStartsTheFightOnTime) {
    const IntroCase& c = GetParam();
    ASSERT_NE(audio, nullptr);
    RecordingBoss* boss = Boss(c.type);
    // A Ref, because the panel is destroyed during the test and a Ref then reads as false, where a
    // raw pointer would dangle.
    Ref<UI_BossFightPanel> panel = Panel();
    Steps(1);
    EXPECT_EQ(panel->boss.get(), boss);
    EXPECT_EQ(panel->transform()->localScale().x, 0) << "the panel grows from nothing";

    // Brackets the start from both sides. With startsAt 3, the first frame and these 145 reach
    // 2.92 s, still too early; the next ten frames reach 3.12 s, when the fight must have begun.
    Seconds(c.startsAt - 0.1f);
    EXPECT_TRUE(boss->startedAt.empty());
    Seconds(0.2f);
    // Stops the test here if the list is empty, since the next line indexes it.
    ASSERT_EQ(boss->startedAt.size(), 1u);
    EXPECT_NEAR(boss->startedAt[0], c.startsAt, 0.1f);
    Steps(1);
    EXPECT_FALSE(panel) << "the panel goes once it has handed the fight over";
    EXPECT_EQ(audio->backgroundMusic->clip, audio->bossMusic);

    if (c.rockShake) {
        EXPECT_EQ(shake->shakeSpeed, 10);
        EXPECT_FLOAT_EQ(shake->shakeRange, 0.1f);
        EXPECT_FLOAT_EQ(shake->shakeTime, 2.8f);
        EXPECT_FLOAT_EQ(shake->actualShakeTime, 2.8f) << "a standard shake was started";
    } else {
        EXPECT_EQ(shake->shakeSpeed, 3) << "only the rock boss shakes the ground";
        EXPECT_EQ(shake->actualShakeTime, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, IntroTest,
    ::testing::Values(IntroCase{"Gorvane", BossType::Gorvane, 3, false},
                      IntroCase{"Fennick", BossType::Fennick, 3, false},
                      IntroCase{"RockShakesTheGroundAndStartsLater", BossType::Rock, 4.5f, true}),
    [](const ::testing::TestParamInfo<IntroCase>& info) { return info.param.name; });

TEST_F(BossFrameTest, WithoutABossThePanelGoesAndTheMusicReturnsToThePlaylist) {
    ASSERT_NE(audio, nullptr);
    // Boss music plays first, so the playlist volume checked below has to come from the panel's
    // leaving.
    audio->PlayBossMusic(true);
    Ref<UI_BossFightPanel> panel = Panel();
    Steps(2);
    EXPECT_FALSE(panel);
    EXPECT_FLOAT_EQ(audio->backgroundMusic->volume, AudioController::PlaylistVolume);
}

TEST_F(BossFrameTest, OfTwoBossesOnlyTheFirstIsIntroducedAndStarted) {
    RecordingBoss* first = Boss(BossType::Gorvane, "First");
    // The second boss is the rock, so introducing it by mistake would also show in the camera
    // shake.
    RecordingBoss* second = Boss(BossType::Rock, "Second");
    UI_BossFightPanel* panel = Panel();
    Steps(1);
    EXPECT_EQ(panel->boss.get(), first);
    // Longer than even the rock's 4.5 s intro, so a late start of the second boss would be caught.
    Seconds(5);
    EXPECT_EQ(first->startedAt.size(), 1u);
    EXPECT_TRUE(second->startedAt.empty());
    EXPECT_EQ(shake->shakeSpeed, 3) << "the first boss is not the rock";
}

TEST_F(BossFrameTest, WithoutAPanelTheStagedBossSwitchesInputOnAtItsFirstFrame) {
    std::vector<bool> input;
    GameActions::OnInputEnableChanged.Register([&](bool on) { input.push_back(on); });
    GameObject* go = GameObject::Create("Gorvane");
    go->AddComponent<NPCEntity>()->enemyType = EnemyType::Boss;
    go->AddComponent<BossGorvaneController>()->stages.resize(2);
    Steps(1);
    // The exact list proves the order, off and then on, and that both switches come within the one
    // frame with no third.
    EXPECT_EQ(input, (std::vector<bool>{false, true}));
}

TEST_F(BossFrameTest, RemoveHealthEmptiesThePipsFromTheLast) {
    GameObject* go = Spawn("Prefabs/Bosses/BossHealth");
    ASSERT_NE(go, nullptr);
    auto* health = go->GetComponent<UI_BossHealth>();
    Steps(1);
    health->Initialize(3);
    health->MaxHealth();
    // Draws the bar as one character a pip: 'x' for completed, 'o' for active, '.' for neither. A
    // pip showing both images counts as completed.
    auto completed = [&] {
        std::string shown;
        for (const Ref<UI_LevelStatus>& pip : health->LevelStatusList)
            shown += pip->CompletedImage->activeSelf()
                         ? 'x'
                         : (pip->ActiveImage->activeSelf() ? 'o' : '.');
        return shown;
    };
    EXPECT_EQ(completed(), "ooo");
    std::vector<std::string> seen;
    // Four removals on three pips: the last one finds the bar empty and must change nothing.
    for (int i = 0; i < 4; ++i) {
        health->RemoveHealth();
        seen.push_back(completed());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"oox", "oxx", "xxx", "xxx"}));
    EXPECT_EQ(health->initializedLevelsCount, 0) << "an empty bar stays empty";
}

TEST_F(BossFrameTest, UpdateBarSetsTheFrontAgainstTheBackLength) {
    GameObject* go = GameObject::Create("Bar");
    auto* bar = go->AddComponent<HealthBar>();
    GameObject* back = GameObject::Create("Back");
    GameObject* front = GameObject::Create("Front");
    back->transform()->SetLocalScale({4, 0.5f, 1});
    front->transform()->SetLocalScale({0.3f, 0.4f, 2});
    bar->backBar = back->transform();
    bar->frontBar = front->transform();
    bar->UpdateBar(0.5f);
    // The back's length times the share, 4 * 0.5 = 2, goes into x alone; the front keeps its own y
    // and z, and its old x of 0.3 plays no part.
    EXPECT_EQ(front->transform()->localScale(), (Vector3{2, 0.4f, 2}));
    bar->UpdateBar(0);
    EXPECT_EQ(front->transform()->localScale().x, 0);
    bar->Hide();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(BossFrameTest, AFadeCallsBackOnceOneFrameAfterItRanOut) {
    struct Case {
        const char* name;
        bool out;
        float endValue;
    };
    for (const Case& c : {Case{"out", true, 0}, Case{"in", false, 1}}) {
        SCOPED_TRACE(c.name);
        auto* fader = GameObject::Create("Fader")->AddComponent<BodyFader>();
        int calls = 0;
        auto count = [&] { ++calls; };
        if (c.out)
            fader->FadeOut(0.5f, count);
        else
            fader->FadeIn(0.5f, count);
        std::vector<float> values;
        // Ends on the frame that calls back, so the last value belongs to that frame. The limit of
        // 40 frames, 0.8 s, stops a fade that doesn't call back.
        for (int frame = 0; frame < 40 && calls == 0; ++frame) {
            Steps(1);
            values.push_back(fader->alphaFadeValue);
        }
        ASSERT_EQ(calls, 1);
        // The checks below reach three values back from the end.
        ASSERT_GE(values.size(), 3u);
        // The frame that calls back follows the one that reached the end; the one before had not.
        EXPECT_EQ(values[values.size() - 2], c.endValue);
        EXPECT_NE(values[values.size() - 3], c.endValue);
        // Half a second is 25 frames; the tolerance accepts 26 to 28 frames in all, from 0.52 to
        // 0.56 s.
        EXPECT_NEAR(values.size() * 0.02f, 0.54f, 0.03f);
        Steps(10);
        EXPECT_EQ(calls, 1) << "further frames do nothing until the next fade";
    }
}

}  // namespace
