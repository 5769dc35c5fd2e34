/*
 * Tests three kinds of panel that open and close by animation: a small popup tied to the back
 * button, a popup that appears in staggered steps, and a panel that folds. The fixtures build the
 * object trees by hand and give them starting values that differ from the animated ones, so a
 * value the component never set would show. The tests then step the fake clock to moments before,
 * between and after the stages. Objects that remove themselves are watched through a Ref, which
 * turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include "foundation/panels/PopUpPanelAnimator.h"
#include "foundation/panels/SmallPanelBehavior.h"
#include "foundation/panels/UI_FoldoutPanel.h"
#include "foundation/ui/BackManager.h"
#include "tests/foundation/panels/PanelTestSupport.h"

namespace {

class SmallPanelTest : public PanelTest {
protected:
    SmallPanelBehavior* Popup(const char* name, SmallPanelBehavior::CloseType type) {
        GameObject* go = Element(name);
        GameObject* backdrop = Element("Backdrop", go);
        backdrop->AddComponent<Image>()->SetColor({0, 0, 0, 1});
        // The depth of 2 makes it visible that the opened panel takes its z from the backdrop,
        // while x and y go to 1.
        backdrop->transform()->SetLocalScale({1, 1, 2});
        GameObject* panel = Element("Panel", go);
        auto* small = go->AddComponent<SmallPanelBehavior>();
        small->closeType = type;
        small->backgroundImage = backdrop->GetComponent<Image>();
        small->panelTransform = panel->transform();
        return small;
    }
    static float Alpha(SmallPanelBehavior* p) { return p->backgroundImage->color().a; }
    static Vector3 Scale(SmallPanelBehavior* p) { return p->panelTransform->localScale(); }
};

// The popup opened last must be the first to react to the back button. The lower one is opened
// once and has to stay open through both rounds, until the final press.
TEST_F(SmallPanelTest, StartsHiddenOpensAndClosesWithTheBackButtonTwice) {
    SmallPanelBehavior* beneath = Popup("Skin", SmallPanelBehavior::CloseType::Disable);
    SmallPanelBehavior* popup = Popup("Description", SmallPanelBehavior::CloseType::Disable);
    // The backdrop was made opaque; after this first frame the popup has hidden itself.
    t.Step();
    EXPECT_EQ(Alpha(popup), 0);
    EXPECT_EQ(Scale(popup).x, 0);
    beneath->Open();
    t.StepSeconds(0.5);

    // The second round shows that a popup put away by Disable can be opened again and once more
    // answers the back button.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "reopened");
        popup->Open();
        // Two frames are 0.1 s, when the fade towards 0.8 is still under way.
        t.Step(2);
        EXPECT_GT(Alpha(popup), 0);
        EXPECT_LT(Alpha(popup), 0.8f);
        t.StepSeconds(0.4);
        EXPECT_FLOAT_EQ(Alpha(popup), 0.8f);
        EXPECT_EQ(Scale(popup), (Vector3{1, 1, 2})) << "z follows the backdrop";

        BackManager::instance()->InvokeBackAction();
        t.StepSeconds(0.3);
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << "Disable puts it away";
        EXPECT_EQ(Alpha(popup), 0);
        EXPECT_EQ(Scale(popup).x, 0);
        EXPECT_TRUE(beneath->gameObject()->activeSelf());
    }

    BackManager::instance()->InvokeBackAction();
    t.StepSeconds(0.3);
    EXPECT_FALSE(beneath->gameObject()->activeSelf()) << "the back button reached the one beneath";
}

TEST_F(SmallPanelTest, DestroyTypeGoesAwayAndReopeningDuringCloseWins) {
    SmallPanelBehavior* popup = Popup("Trophy", SmallPanelBehavior::CloseType::Destroy);
    Ref<GameObject> object(popup->gameObject());
    t.Step();
    popup->Open();
    t.StepSeconds(0.4);
    popup->Close();
    t.Step();
    // Opening one frame into the close has to cancel the removal as well as the animation. The 0.5
    // s that follow are longer than the 0.3 s in which a close removes the object further down, so
    // a removal still pending would show.
    popup->Open();
    t.StepSeconds(0.5);
    ASSERT_TRUE(object) << "the interrupted close does not remove it";
    EXPECT_EQ(Scale(popup).x, 1);

    popup->Close();
    t.StepSeconds(0.3);
    EXPECT_FALSE(object);
    // Open was called twice, yet no entry is left behind, neither a duplicate nor one for the
    // removed popup.
    EXPECT_TRUE(BackManager::instance()->backObjects.empty());
}

class PopUpTest : public PanelTest {
protected:
    PopUpPanelAnimator* Popup(bool withExitButton) {
        GameObject* go = Element("Popup");
        GameObject* backdrop = Element("Backdrop", go);
        backdrop->AddComponent<CanvasGroup>();
        GameObject* panel = Element("Panel", go);
        // This position and the content height of 400 are the layout the popup has to end in; the
        // animator reads both from the objects.
        panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, 50});
        GameObject* content = Element("Content", panel, {300, 400});
        auto* popup = go->AddComponent<PopUpPanelAnimator>();
        popup->backgroundTransform = backdrop->GetComponent<RectTransform>();
        popup->panelTransform = panel->GetComponent<RectTransform>();
        popup->panelContentTransform = content->GetComponent<RectTransform>();
        popup->panelStartingPos = {0, -1000};
        // The exit button is optional. Without it exitButtonTransform is left unset.
        if (withExitButton) {
            GameObject* exit = Element("Exit", panel);
            exit->AddComponent<CanvasGroup>();
            popup->exitButtonTransform = exit->GetComponent<RectTransform>();
        }
        return popup;
    }
    static float Height(PopUpPanelAnimator* p) { return p->panelContentTransform->rect().height; }
    static Vector2 Position(PopUpPanelAnimator* p) { return p->panelTransform->anchoredPosition(); }
};

TEST_F(PopUpTest, AppearsInStepsAndDisappearsWithinSevenTenths) {
    PopUpPanelAnimator* popup = Popup(true);
    Ref<GameObject> object(popup->gameObject());
    // Call this before AppearPopUp. It stores the current height and position as the goals and
    // then sets both to their starting values, so the reading has to come before the overwriting.
    popup->SetStartingValues();
    EXPECT_EQ(popup->backgroundCanvasGroup->alpha(), 0);
    EXPECT_EQ(popup->exitButtonCanvasGroup->alpha(), 0);
    EXPECT_EQ(popup->panelContentFinishingHeight, 400);
    EXPECT_EQ(Height(popup), 0);
    EXPECT_EQ(popup->panelFinishingPos, (Vector2{0, 50}));
    EXPECT_EQ(Position(popup), (Vector2{0, -1000}));

    popup->AppearPopUp();
    t.StepSeconds(0.15);
    EXPECT_GT(popup->backgroundCanvasGroup->alpha(), 0);
    EXPECT_EQ(Height(popup), 0) << "the content waits 0.15 s";
    EXPECT_EQ(popup->exitButtonCanvasGroup->alpha(), 0) << "the exit button waits 0.4 s";
    // At 0.45 s the panel has arrived while its content is still unfolding, and by 0.95 s
    // everything is in place.
    t.StepSeconds(0.3);
    EXPECT_EQ(Position(popup), (Vector2{0, 50}));
    EXPECT_GT(Height(popup), 0);
    t.StepSeconds(0.5);
    EXPECT_EQ(popup->backgroundCanvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(Height(popup), 400);
    EXPECT_EQ(popup->exitButtonCanvasGroup->alpha(), 1);
    EXPECT_EQ(popup->exitButtonTransform->transform()->localScale(), (Vector3{1, 1, 1}));

    popup->DisappearPopUp();
    // At 0.6 s the closing motion is complete but the object still exists. It is gone by the check
    // at 0.75 s.
    t.StepSeconds(0.6);
    ASSERT_TRUE(object);
    EXPECT_EQ(Position(popup), (Vector2{0, -1000}));
    EXPECT_EQ(Height(popup), 0);
    EXPECT_EQ(popup->exitButtonCanvasGroup->alpha(), 0);
    t.StepSeconds(0.15);
    EXPECT_FALSE(object) << "removed 0.7 s after the call";
}

// The missing button must not hold up the other tweens or the removal, which keeps the same timing
// as with a button.
TEST_F(PopUpTest, WithoutExitButtonTheOtherTweensStillRunAndItGoesAway) {
    PopUpPanelAnimator* popup = Popup(false);
    Ref<GameObject> object(popup->gameObject());
    popup->SetStartingValues();
    popup->AppearPopUp();
    t.StepSeconds(1);
    EXPECT_FLOAT_EQ(Height(popup), 400);
    popup->DisappearPopUp();
    t.StepSeconds(0.6);
    EXPECT_EQ(Height(popup), 0);
    t.StepSeconds(0.15);
    EXPECT_FALSE(object);
}

class FoldoutTest : public PanelTest {};

TEST_F(FoldoutTest, UnfoldsOnlyFromFoldedAndFoldsOnlyFromOpen) {
    GameObject* go = Element("Details");
    auto* fold = go->AddComponent<UI_FoldoutPanel>();
    fold->foldRectTransform = go->GetComponent<RectTransform>();
    fold->FoldedPanelSize = {200, 40};
    fold->UnfoldedPanelSize = {200, 240};
    // The element was made 100 by 100, so this frame is what brings it to its folded size.
    t.Step();
    EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta(), (Vector2{200, 40}));

    fold->FoldPanel();
    t.StepSeconds(0.5);
    EXPECT_EQ(fold->foldProgress, 0) << "already folded";

    // The time scale is static and stays 0 until the end of the last fold, where it is set back to
    // 1 before the final checks.
    Time::SetTimeScale(0);  // the fold ignores the time scale
    fold->UnfoldPanel();
    t.StepSeconds(0.15);
    float partly = fold->foldProgress;
    EXPECT_GT(partly, 0);
    // A second call halfway must not disturb the running motion, which still completes within 0.4
    // s of the first call.
    fold->UnfoldPanel();
    t.StepSeconds(0.25);
    EXPECT_TRUE(fold->IsUnfolded());
    EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta(), (Vector2{200, 240}));

    fold->UnfoldPanel();
    t.Step(3);
    EXPECT_TRUE(fold->IsUnfolded()) << "unfolding an open panel does nothing";

    fold->FoldPanel();
    t.StepSeconds(0.4);
    Time::SetTimeScale(1);
    EXPECT_EQ(fold->foldProgress, 0);
    EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta(), (Vector2{200, 40}));
}

}  // namespace
