/*
 * Tests a panel that fades, scales and slides in and out, driven by one progress value from 0
 * (hidden) to 1 (shown). Alpha, content scale, content position, the canvas and interactability
 * are all checked against that value. The helper builds an inactive panel and activates it after
 * setting it up, and the tests then step a fake clock of 0.05 s per frame. The show and hide
 * events are counted, so that a missing, repeated or early one is noticed.
 */
#include "foundation/panels/CanvasPanelAnimation.h"

#include <algorithm>

#include "tests/foundation/panels/PanelTestSupport.h"

namespace {

class CanvasPanelAnimationTest : public PanelTest {
protected:
    // A panel with its canvas, its group, a child group and the content that moves. Its
    // components wake only once the settings are in, as a template's would.
    CanvasPanelAnimation* Panel(bool visibleOnStart, bool showOnStart, bool destroyOnHide = false) {
        GameObject* go = Element("Panel");
        go->SetActive(false);
        canvas = go->AddComponent<Canvas>();
        group = go->AddComponent<CanvasGroup>();
        GameObject* content = Element("Content", go);
        childGroup = Element("Buttons", content)->AddComponent<CanvasGroup>();
        auto* panel = go->AddComponent<CanvasPanelAnimation>();
        panel->content = content->GetComponent<RectTransform>();
        panel->hidedAnchoredPosition = {0, -400};
        panel->visibleAnchoredPosition = {0, 0};
        panel->visibleOnStart = visibleOnStart;
        panel->showOnStart = showOnStart;
        panel->destroyOnHide = destroyOnHide;
        // Registered before the panel is activated, so an event raised while it wakes would be
        // counted too.
        panel->OnPanelShow.Register(panel, [this] { ++shown; });
        panel->OnPanelHide.Register(panel, [this] { ++hidden; });
        go->SetActive(true);
        return panel;
    }
    static float Scale(CanvasPanelAnimation* p) { return p->content->transform()->localScale().x; }
    static float Y(CanvasPanelAnimation* p) { return p->content->anchoredPosition().y; }

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    CanvasGroup* childGroup = nullptr;
    int shown = 0;
    int hidden = 0;
};

TEST_F(CanvasPanelAnimationTest, ShowOnStartTimeline) {
    CanvasPanelAnimation* panel = Panel(false, true);
    EXPECT_EQ(panel->animationProgress, 0);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(panel->Interactable());
    EXPECT_FALSE(canvas->enabled()) << "nothing to draw while hidden";
    EXPECT_FLOAT_EQ(Scale(panel), 0.7f);
    EXPECT_FLOAT_EQ(Y(panel), -400);

    t.StepSeconds(0.1);
    EXPECT_EQ(panel->animationProgress, 0) << "waits its delay";

    // Halfway through the 0.35 s after the 0.1 s delay (linear by default).
    t.StepSeconds(0.175);
    // One frame moves the progress by 0.05 / 0.35, about 0.14, so the tolerance allows for being
    // one frame off.
    EXPECT_NEAR(panel->animationProgress, 0.5f, 0.15f);
    // The other values are compared with the progress actually reached, not with 0.5. At 0.5 the
    // scale would be 0.85 and the height -200.
    float p = panel->animationProgress;
    EXPECT_FLOAT_EQ(group->alpha(), p);
    EXPECT_FLOAT_EQ(childGroup->alpha(), p) << "child groups follow the panel";
    EXPECT_NEAR(Scale(panel), 0.7f + 0.3f * p, 1e-5f);
    EXPECT_NEAR(Y(panel), -400 + 400 * p, 1e-3f);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(panel->Interactable());
    EXPECT_TRUE(panel->Visible());

    t.StepSeconds(0.125);
    EXPECT_LT(panel->animationProgress, 1) << "not shown before 0.4 s";
    EXPECT_EQ(shown, 0);
    t.StepSeconds(0.1);
    EXPECT_EQ(panel->animationProgress, 1) << "shown by 0.5 s";
    EXPECT_TRUE(panel->Interactable());
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(panel), 1);
    EXPECT_FLOAT_EQ(Y(panel), 0);
    // The extra second would reveal a show event that is raised again after the end.
    t.StepSeconds(1);
    EXPECT_EQ(shown, 1) << "raised once, at the end";
}

TEST_F(CanvasPanelAnimationTest, FadeInDuringFadeOutResumesFromWhereItWas) {
    CanvasPanelAnimation* panel = Panel(true, false);
    EXPECT_EQ(panel->animationProgress, 1);
    t.Step();
    panel->FadeOut();
    t.StepSeconds(0.3);
    float reached = panel->animationProgress;
    // The fade must be caught well between its ends, or the checks below would not test an
    // interruption.
    ASSERT_GT(reached, 0.1f);
    ASSERT_LT(reached, 0.9f);

    panel->FadeIn();
    float lowest = reached;
    // Twenty frames are one second, enough for the fade-in to finish. A fade-out that was still
    // running, or a fade-in starting from 0, would pull the lowest value below the one reached.
    for (int i = 0; i < 20; ++i) {
        t.Step();
        lowest = std::min(lowest, panel->animationProgress);
    }
    EXPECT_FLOAT_EQ(lowest, reached) << "the fade-out stopped where it was";
    EXPECT_EQ(panel->animationProgress, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(panel->Interactable());
}

TEST_F(CanvasPanelAnimationTest, DestroyOnHideKeepsTheCanvasAndRemovesThePanel) {
    CanvasPanelAnimation* panel = Panel(true, false, true);
    Ref<GameObject> object(panel->gameObject());
    // Setting the progress by hand neither raises the hide event nor removes the panel; only
    // FadeOut does that below. The canvas stays enabled at 0 here, unlike that of a panel that is
    // kept.
    panel->SetAnimationProgress(0);
    EXPECT_TRUE(canvas->enabled()) << "a panel that goes away keeps drawing to its end";
    panel->SetAnimationProgress(1);
    t.Step();
    panel->FadeOut();
    // After 0.45 s the fade is not quite done, and one frame later the panel is hidden, the event
    // raised and the object gone.
    t.StepSeconds(0.45);
    EXPECT_GT(panel->animationProgress, 0);
    EXPECT_EQ(hidden, 0);
    t.StepSeconds(0.05);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(object) << "removed once hidden";
}

TEST_F(CanvasPanelAnimationTest, FadeOutWithoutDestroyHidesAndStays) {
    CanvasPanelAnimation* panel = Panel(true, false);
    panel->ignoreTimeScale = true;
    Time::SetTimeScale(0);  // a paused game still closes its panels
    t.Step();
    panel->FadeOut();
    t.StepSeconds(0.6);
    // The time scale is static, so it is restored before the checks and does not reach later
    // tests.
    Time::SetTimeScale(1);
    EXPECT_EQ(panel->animationProgress, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(canvas->enabled());
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(panel->IsDestroyed());
}

}  // namespace
