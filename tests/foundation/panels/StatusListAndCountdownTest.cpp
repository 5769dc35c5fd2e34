/*
 * Drives a row of stage pips and a countdown clock in a test engine and checks what they display.
 * The pip tests change the row through Initialize, RefreshStatusList and SetLevelAsActive, then
 * read it back as short strings built by Names and Shown. The countdown tests set a number of
 * seconds and read the label, either at once or after stepping time. Both fixtures wire their
 * components by hand, so the pip prefab and the text label must be assigned before the component
 * needs them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/ui/Text.h"
#include "foundation/panels/CountdownTimer.h"
#include "foundation/panels/UI_LevelStatusList.h"
#include "tests/foundation/panels/PanelTestSupport.h"

namespace {

class StatusListTest : public PanelTest {
protected:
    StatusListTest() : PanelTest(ZQ_PANELS_FIXTURES) {
        pip = Prefab::LoadTemplate("UI/StagePip");
        // The row as authored: the first and the last pip.
        GameObject* go = Element("Stages");
        Instantiate(*pip, go->transform())->SetName("First");
        Instantiate(*pip, go->transform())->SetName("Last");
        row = go->AddComponent<UI_LevelStatusList>();
        row->LevelStatusPrefab = pip;
        // The component collects its pips at its first frame, so this step comes after the ends
        // are in place and the prefab is assigned.
        t.Step();
    }
    std::string Names() const {
        std::string names;
        for (const Ref<UI_LevelStatus>& p : row->LevelStatusList) {
            names += (names.empty() ? "" : " ") + p->gameObject()->name();
        }
        return names;
    }
    // For each pip: '.' nothing, 'c' reached, 'A' reached and current.
    std::string Shown() const {
        std::string shown;
        for (const Ref<UI_LevelStatus>& p : row->LevelStatusList) {
            bool active = p->ActiveImage->activeSelf();
            bool completed = p->CompletedImage->activeSelf();
            // An 'a' would mean current but not reached. No expected string contains it, so a pip
            // in that state fails the comparison.
            shown += active && completed ? 'A' : active ? 'a' : completed ? 'c' : '.';
        }
        return shown;
    }

    std::shared_ptr<Prefab> pip;
    UI_LevelStatusList* row = nullptr;
};

TEST_F(StatusListTest, InitializeFillsTheRowBetweenItsEnds) {
    EXPECT_EQ(Names(), "First Last") << "collected at the first frame";
    struct Case {
        int count;
        const char* names;
        bool error;
    };
    // The cases share one row. Counts 1 and 0 are below the two authored ends, so they log an
    // error and leave the row as it was; 2 needs no extra pip; 5 puts 5 - 2 = 3 clones between the
    // ends.
    for (Case c :
         {Case{1, "First Last", true}, Case{0, "First Last", true}, Case{2, "First Last", false},
          Case{5, "First StagePip(Clone) StagePip(Clone) StagePip(Clone) Last", false}}) {
        SCOPED_TRACE(c.count);
        t.logs().Clear();
        row->Initialize(c.count);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(
            t.logs().Contains(LogLevel::Error,
                              "Cannot Initialize LevelStatusList with provided levelsCount: " +
                                  std::to_string(c.count)),
            c.error);
    }
    EXPECT_EQ(row->initializedLevelsCount, 5);
}

TEST_F(StatusListTest, ActivePipShowsCurrentAndEveryPipUpToItReached) {
    row->Initialize(5);
    // Five pips have the indexes 0 to 4, so 5 is the first one out of range and must change
    // nothing.
    row->SetLevelAsActive(5);
    EXPECT_EQ(Shown(), ".....") << "past the end";
    row->SetLevelAsActive(-1);
    EXPECT_EQ(Shown(), ".....") << "before the start";
    row->SetLevelAsActive(2);
    EXPECT_EQ(Shown(), "ccA..");
    // Nothing is cleared between calls: pip 0 goes from 'c' to 'A', while pips 1 and 2 keep what
    // the call with 2 gave them.
    row->SetLevelAsActive(0);
    EXPECT_EQ(Shown(), "AcA..") << "pictures are only ever shown";
}

TEST_F(StatusListTest, InactivePipsAreNotCounted) {
    row->Initialize(4);
    row->transform()->GetChild(1)->gameObject()->SetActive(false);
    // The list is collected anew here, and 4 pips become 3. Index 3, the last one before, is now
    // out of range.
    row->RefreshStatusList();
    EXPECT_EQ(row->LevelStatusList.size(), 3u);
    row->SetLevelAsActive(3);
    EXPECT_EQ(Shown(), "...") << "only three pips now";
}

class CountdownTest : public PanelTest {
protected:
    CountdownTimer* Timer() {
        GameObject* go = Element("Timer");
        auto* timer = go->AddComponent<CountdownTimer>();
        timer->coundownText = go->AddComponent<Text>();
        return timer;
    }
};

TEST_F(CountdownTest, ClockText) {
    CountdownTimer* timer = Timer();
    struct Case {
        int seconds;
        const char* text;
    };
    // The label is read without stepping a frame, so InitializeCountdown must write it itself.
    // Hours appear from 3600 on and do not wrap at a day: 90061 = 25 * 3600 + 60 + 1.
    for (Case c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{59, "00:59"}, Case{61, "01:01"},
                   Case{600, "10:00"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                   Case{35999, "09:59:59"}, Case{36000, "10:00:00"}, Case{90061, "25:01:01"}}) {
        timer->InitializeCountdown(c.seconds);
        EXPECT_EQ(timer->coundownText->text(), c.text) << c.seconds;
    }
}

TEST_F(CountdownTest, CountsRealSecondsDownToZeroAndStays) {
    CountdownTimer* timer = Timer();
    Time::SetTimeScale(0);  // real time: a paused game still counts
    timer->InitializeCountdown(2);
    EXPECT_EQ(timer->coundownText->text(), "00:02");
    // The steps add up to 0.95, 1.05 and 2.05 s, which keeps the checks 0.05 s away from the
    // moment the label changes.
    t.StepSeconds(0.95);
    EXPECT_EQ(timer->coundownText->text(), "00:02");
    t.StepSeconds(0.1);
    EXPECT_EQ(timer->coundownText->text(), "00:01");
    t.StepSeconds(1);
    EXPECT_EQ(timer->coundownText->text(), "00:00");
    t.StepSeconds(2);
    EXPECT_EQ(timer->coundownText->text(), "00:00");
    EXPECT_EQ(timer->secondsLeft, 0);

    timer->InitializeCountdown(5);
    t.StepSeconds(2.05);
    // The time scale is set through a static call and not on the timer, so it is put back before
    // the test ends.
    Time::SetTimeScale(1);
    EXPECT_EQ(timer->coundownText->text(), "00:03") << "a restart replaces the running countdown";
}

}  // namespace
