// The three ways to lose, step by step, and what a loss leaves behind.
#include <functional>
#include <string>

#include "tests/level/controller/ControllerTestSupport.h"

namespace {

// What the player and the outside world see of a loss, in the order it happens. Hub events are
// noted as they are raised; panels, sounds and analytics are noted in between, when they have
// happened since the last note.
class LossTrail {
public:
    // The handlers keep a pointer to this object, so it must not be copied or moved and has to
    // live as long as the events can be raised.
    LossTrail() {
        GameActions::OnLostAmmo.Add(Delegate<>([this] { Note("OnLostAmmo"); }));
        GameActions::OnLevelUnfinished.Add(Delegate<>([this] { Note("OnLevelUnfinished"); }));
    }
    // Catching up first puts what happened before the event ahead of it. When OnLostAmmo is raised
    // the panel and the sound are already there, so they are listed before it.
    void Note(const std::string& event) {
        CatchUp();
        steps.push_back(event);
    }
    // Between two notes the order is fixed by this code: panel, sound, level outcomes, finish
    // reports. A changed order among these within one gap does not show in the steps.
    void CatchUp() {
        UI_LosePanel* panel = Object::FindObjectOfType<UI_LosePanel>();
        if (panel && !seenPanel) {
            seenPanel = true;
            steps.push_back(panel->type == EndPanelsFactory::LoseType::NoAmmo ? "panel NoAmmo"
                                                                              : "panel Die");
        }
        auto& audio = static_cast<SilentAudioBackend&>(AudioModule::Current()->backend());
        // Each index remembers how far its list has been read, so an entry is noted once. Clearing
        // one of the lists during a trail would make later entries go unnoticed.
        for (; sounds < audio.played().size(); ++sounds)
            if (audio.played()[sounds].clip == "level_lost") steps.push_back("loseSound");
        for (; outcomes < AnalyticsController::Calls().size(); ++outcomes)
            steps.push_back(AnalyticsController::Calls()[outcomes].operation);
        for (; finishes < YandexAnalyticsController::Calls().size(); ++finishes) {
            const auto& call = YandexAnalyticsController::Calls()[finishes];
            // Start reports have no result and are passed over, though the index still moves
            // beyond them.
            if (!call.result.empty())
                steps.push_back(call.operation + " " + call.result + " " +
                                std::to_string(call.progress));
        }
    }

    std::vector<std::string> steps;

private:
    bool seenPanel = false;
    size_t sounds = 0, outcomes = 0, finishes = 0;
};

struct LoseCase {
    const char* name;
    // Takes the base fixture because LoseTest is defined later and itself needs this struct; the
    // table casts back to LoseTest.
    std::function<void(ControllerTest&)> lose;
    std::vector<std::string> steps;
    // Expected value of isGameLost, which is set for a loss by ammunition alone. The other losses
    // end the stage with it still false.
    bool lostForAmmo;
};

void PrintTo(const LoseCase& c, std::ostream* os) {
    *os << c.name;
}

class LoseTest : public ControllerTest, public ::testing::WithParamInterface<LoseCase> {
public:
    void ShootTheLastShot() {
        // The count is read once, before the first shot lowers it: 3 bullets give exactly 3 shots.
        for (int i = BulletsLeft(); i > 0; --i) Shoot();
        engine.StepSeconds(controller->onNoBulletsDelay + 0.1);
    }
    void HostageDies() {
        GameActions::OnHostageDie.Rise();
        // A marker, not an event. Noting it first collects what the death caused at once, so the
        // panel that comes between 1.4 and 1.6 s lands after it.
        trail.Note("1.5 s later:");
        engine.StepSeconds(1.4);
        trail.CatchUp();
        EXPECT_EQ(LosePanel(), nullptr);
        engine.StepSeconds(0.2);
    }
    void HeroDies() { GameActions::OnPlayerDie.Rise(); }
    void HeroLeavesTheScreen() { GameActions::OnPlayerOutsideScreen(); }

    LossTrail trail;
};

TEST_P(LoseTest, EachLossEndsTheStageInItsOwnSteps) {
    const LoseCase& c = GetParam();
    Play(GameMode::Prehistory, 1);
    trail.CatchUp();
    // Catching up before clearing moves the indices past the sounds and reports of the start;
    // clearing alone would let them reappear in the loss.
    trail.steps.clear();
    // Gives the loss a kill to drop; without it the zero counts below would prove nothing.
    Kill(Enemies().front());
    engine.Step();
    c.lose(*this);
    trail.CatchUp();
    EXPECT_EQ(trail.steps, c.steps);
    EXPECT_EQ(controller->isGameLost, c.lostForAmmo);
    EXPECT_TRUE(controller->specialPanelVisible);
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(Kills(GameMode::Prehistory), 0) << "a loss drops the stage's kills";
    EXPECT_EQ(controller->currentLevelKills, 0);

    // Whatever else happens now, the stage has ended.
    KillAll();
    GameActions::OnPlayerDie.Rise();
    GameActions::OnHostageDie.Rise();
    // Longer than the waits for a win, for ammunition and for a hostage, so a second ending still
    // pending would have come by now.
    engine.StepSeconds(3);
    EXPECT_EQ(Object::FindObjectsOfType<UI_LosePanel>().size(), 1u);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Kills(GameMode::Prehistory), 0);
    EXPECT_EQ(LevelOutcomes(), std::vector<std::string>{"OnLevelFailed"});
    EXPECT_FALSE(InputOn());
}

// The rows differ on purpose: ammunition and hostage losses send finish reports, the two hero
// losses do not.
INSTANTIATE_TEST_SUITE_P(
    Paths, LoseTest,
    ::testing::Values(
        LoseCase{"OutOfAmmunition",
                 [](ControllerTest& t) { static_cast<LoseTest&>(t).ShootTheLastShot(); },
                 {"panel NoAmmo", "loseSound", "OnLostAmmo", "OnLevelUnfinished", "OnLevelFailed",
                  "LevelFinish lose 0", "StageFinish lose 0"},
                 true},
        LoseCase{"AHostageDied",
                 [](ControllerTest& t) { static_cast<LoseTest&>(t).HostageDies(); },
                 {"OnLevelUnfinished", "OnLevelFailed", "LevelFinish lose 0", "StageFinish lose 0",
                  "1.5 s later:", "panel Die", "loseSound"},
                 false},
        LoseCase{"TheHeroDied",
                 [](ControllerTest& t) { static_cast<LoseTest&>(t).HeroDies(); },
                 {"panel Die", "loseSound", "OnLevelUnfinished", "OnLevelFailed"},
                 false},
        LoseCase{"TheHeroLeftTheScreen",
                 [](ControllerTest& t) { static_cast<LoseTest&>(t).HeroLeavesTheScreen(); },
                 {"panel Die", "loseSound", "OnLevelUnfinished", "OnLevelFailed"},
                 false}),
    [](const ::testing::TestParamInfo<LoseCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, ALosePanelShowsTheWorldsNumberAndMutesTheLevel) {
    Play(GameMode::MiddleAge, 5);
    GameActions::OnPlayerDie.Rise();
    UI_LosePanel* panel = LosePanel();
    ASSERT_TRUE(panel);
    // Three stages make a world, so level 5 is world (5 - 1) / 3 + 1 = 2 in whole numbers.
    EXPECT_EQ(panel->levelId, 2) << "world 2 of the age, not the level";
    float db = 0;
    AudioController::instance->audioMixer->GetFloat("GREffectsVolume", db);
    EXPECT_FLOAT_EQ(db, -80);
}

TEST_F(ControllerTest, AHostagesWaitLetsNoWinIn) {
    Play(GameMode::Prehistory, 1);
    GameActions::OnHostageDie.Rise();
    KillAll();
    // Covers both the quarter of a second of a win and the 1.5 s before the hostage's panel.
    engine.StepSeconds(2);
    EXPECT_TRUE(finished.empty());
    ASSERT_TRUE(LosePanel());
    EXPECT_EQ(LosePanel()->type, EndPanelsFactory::LoseType::Die);
}

}  // namespace
