// Hostages and the referee on their real templates: what a bullet, a crate and a laser do to
// them, the one speech bubble of a level, and the two panels of the hostage levels.
#include <gtest/gtest.h>

#include "content/enemies/EnemyAnimation.h"
#include "content/hostages/HostageBubble.h"
#include "content/hostages/HostageController.h"
#include "content/hostages/HostagesModeUnlockedPanelController.h"
#include "content/hostages/JudgeController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/enemies/EnemiesTestWorld.h"

namespace {

// Puts hostages, the referee and two panels built from their templates into a stepped world, then
// reads the outcome off their components. The fixture's shared string feats tells the kinds of
// death apart: a death adds D, and one by a bullet adds J after it, so comparing the whole string
// checks kind, order and count together. Objects expected to vanish are held in a Ref, which turns
// false once they are destroyed. The panel tests use the same clock to check where an animation
// stands at a given moment.
class HostagesTest : public EnemiesTestWorld {
protected:
    // Searches all the sounds started so far for a part of the clip name, so it tells whether a
    // cry was started at some time in the test, not whether it still sounds.
    bool Cried() {
        for (const PlayedSound& sound : Audio().played())
            if (sound.clip.find("hostage_cry") != std::string::npos) return true;
        return false;
    }
};

TEST_F(HostagesTest, AShotHostageStopsTheBulletFallsAlongItAndLosesTheStageOnce) {
    GameObject* hostage = Character("Hostages/Hostage", "Hostage", {1, 0});
    Steps(1);
    EXPECT_TRUE(spawned.empty()) << "hostages are not counted as enemies";
    // The bullet starts four units to the left of the hostage and is destroyed during the steps,
    // so a plain pointer to it would dangle at the next check.
    Ref<BulletBehaviour> bullet(Fire({-3, 1.4f}, {1, 0}));
    Steps(12);
    EXPECT_FALSE(bullet) << "stopped and destroyed";
    EXPECT_EQ(feats, "DJ");
    EXPECT_TRUE(Dead(hostage));
    EXPECT_GT(hostage->GetComponent<Ragdoll2D>()->Velocity().x, 0) << "pushed along the bullet";
    // The live parts went after the death.
    EXPECT_EQ(hostage->GetComponent<HostageController>(), nullptr);
    EXPECT_EQ(hostage->GetComponent<NPCEntity>(), nullptr);
    EXPECT_EQ(hostage->GetComponent<EnemyAnimation>(), nullptr);
    EXPECT_EQ(hostage->GetComponentInChildren<Animator>(), nullptr);
    EXPECT_FALSE(Part(hostage, "IK")->gameObject()->activeSelf());
    // Its cry outlives it on an object of its own.
    GameObject* cry = GameObject::Find("DieSound");
    ASSERT_NE(cry, nullptr);
    EXPECT_EQ(cry->transform()->parent(), nullptr);
    EXPECT_TRUE(Cried());

    // A second bullet from the same side, a little lower, flies at the body that is already down.
    // A repeated death report would make feats longer than "DJ".
    Fire({-3, 1.0f}, {1, 0});
    Steps(20);
    EXPECT_EQ(feats, "DJ") << "a body reports its death once";
}

TEST_F(HostagesTest, AHostageUnderAFallingCrateDiesWithoutTheFeatAndStaysAsItsRagdoll) {
    GameObject* hostage = Character("Hostages/Hostage", "Hostage", {0, 0});
    Steps(1);
    Rigidbody2D* crate = Box("Crate", "DynamicPhysicalObject", {0, 4.5f});
    crate->SetVelocity({0, -8});
    // Stops at the first report, so the next check sees feats right after the death. Forty steps
    // of 0.02 s are enough: at 8 units per second the crate covers 6.4 units even without gravity,
    // and it starts at 4.5.
    for (int i = 0; i < 40 && feats.empty(); ++i) Steps(1);
    EXPECT_EQ(feats, "D");
    EXPECT_TRUE(Dead(hostage));
    Steps(30);
    EXPECT_EQ(feats, "D");
}

TEST_F(HostagesTest, ARefereeShotStaysAsARagdollAndOneKilledAnyOtherWayVanishes) {
    GameObject* shot = Character("Hostages/Referee", "Shot", {2, 0});
    Ref<GameObject> lasered(Character("Hostages/Referee", "Lasered", {-2, 0}));
    Steps(1);
    // The laser entry is called directly. Its report arrives within the call, while the object is
    // checked for removal only after a further step.
    lasered->GetComponent<NPCEntity>()->OnLaserEnter();
    EXPECT_EQ(feats, "D");
    Steps(1);
    EXPECT_FALSE(lasered) << "gone at once";

    Ref<BulletBehaviour> bullet(Fire({5, 1.4f}, {-1, 0}));
    Steps(12);
    EXPECT_FALSE(bullet);
    // The first D belongs to the laser and the DJ after it to the bullet, so both deaths have been
    // reported once.
    EXPECT_EQ(feats, "DDJ");
    EXPECT_TRUE(Dead(shot));
    Steps(30);
    EXPECT_NE(shot->GetComponent<JudgeController>(), nullptr) << "the referee keeps his parts";
}

TEST_F(HostagesTest, ALevelShowsOneBubbleMirroredForAHostageOnTheLeftAndItGrowsAndShrinks) {
    GameObject* left = Character("Hostages/Hostage", "Left", {-2, 0});
    GameObject* right = Character("Hostages/Hostage", "Right", {2, 0});
    auto* leftController = left->GetComponent<HostageController>();
    // The mirroring is a negative x scale on the holder, and both it and the choice of prefab are
    // checked before the first step has run.
    EXPECT_LT(leftController->BubbleHolder->localScale().x, 0);
    EXPECT_GT(right->GetComponent<HostageController>()->BubbleHolder->localScale().x, 0);
    EXPECT_EQ(leftController->bubbleToInstantiate, leftController->bubblePrefab_Reversed);
    Steps(1);

    // Both hostages have started by now and either could have shown a bubble, so a count of one
    // means that the other held back.
    std::vector<HostageBubble*> bubbles = Object::FindObjectsOfType<HostageBubble>();
    ASSERT_EQ(bubbles.size(), 1u);
    HostageBubble* bubble = bubbles[0];
    EXPECT_TRUE(bubble->transform()->IsChildOf(leftController->BubbleHolder.get()))
        << "the hostage that started first";
    EXPECT_EQ(bubble->BubbleText->text(), "Don't\nshoot me!");
    EXPECT_EQ(bubble->MR->sortingLayerName(), "AlwaysTop");
    EXPECT_EQ(bubble->MR->sortingOrder(), 75);

    Transform* speech = bubble->SpeechBubble->transform();
    EXPECT_EQ(speech->localScale().x, 0);
    EXPECT_NEAR(speech->eulerAngles().z, 90, 1e-3f);
    // Growth ends 0.9 s after the start, which leaves 0.05 s of margin. The next wait brings the
    // total to 2.45 s, past the 2.3 s at which the shrinking ends.
    t.StepSeconds(0.95);  // 0.2 s of delay, 0.7 s of growth
    EXPECT_NEAR(speech->localScale().x, 1, 0.02f);
    // The holder above the text has a negative x scale, so the product over all parents can be
    // positive only if the reversed prefab brings a second flip that cancels it.
    EXPECT_GT(bubble->BubbleText->transform()->lossyScale().x, 0) << "its text reads the right way";
    EXPECT_NEAR(std::fmod(speech->eulerAngles().z + 360, 360), 0, 0.5f);
    t.StepSeconds(1.5);  // 1 s shown, 0.4 s to shrink
    EXPECT_NEAR(speech->localScale().x, 0, 1e-3f);
    EXPECT_TRUE(speech->gameObject()->activeSelf()) << "active at zero size";
}

TEST_F(HostagesTest, ADeathCryWithoutAClipPlaysNothingAndStaysOnTheHostage) {
    GameObject* hostage = Character("Hostages/Hostage", "Hostage", {0, 0}, [](GameObject* go) {
        go->GetComponent<HostageController>()->onDieAudio->clip = nullptr;
    });
    Steps(1);
    auto* controller = hostage->GetComponent<HostageController>();
    // Taken before the death, because the test is about where this transform hangs afterwards.
    // With a clip the cry would move to an object of its own.
    Transform* cry = controller->onDieAudio->transform();
    controller->KillHostage();
    EXPECT_EQ(feats, "D");
    EXPECT_EQ(cry->parent(), hostage->transform());
    EXPECT_FALSE(Cried());
}

// ---------------------------------------------------------------------------------------------
// The panels.

TEST_F(HostagesTest, TheModePanelFadesAndRisesInAndItsButtonsCallWhoOpenedIt) {
    GameObject* go = Spawn("Prefabs/UI/Panels/HostagesModeUnlockedPanel");
    auto* panel = go->GetComponent<HostagesModeUnlockedPanelController>();
    EXPECT_EQ(panel->backgroundImage->color().a, 0);
    auto* card = panel->tutorialPanel->GetComponent<RectTransform>();
    EXPECT_EQ(card->anchoredPosition().y, -2000);
    t.StepSeconds(0.5);
    EXPECT_NEAR(panel->backgroundImage->color().a, 0.8f, 1e-3f);
    EXPECT_NEAR(card->anchoredPosition().y, 0, 1e-2f);

    std::string calls;
    panel->OnSaveHostagesButtonPressed();  // no callbacks given yet
    panel->OnSaveHostagesButtonPressedAction = Delegate<>([&] { calls += "S"; });
    panel->OnCloseButtonPressedAction = Delegate<>([&] { calls += "C"; });
    panel->OnCloseButtonPressed();
    panel->OnSaveHostagesButtonPressed();
    // Close was pressed first, hence C before S. The single S shows that the press made before the
    // callbacks were set is not delivered later.
    EXPECT_EQ(calls, "CS");

    Ref<GameObject> ref(go);
    panel->FadeOutBackground();
    panel->DisappearPanel();
    // The panel must outlive both closing calls while it moves out: it still exists after 0.2 s
    // and is gone by 0.4 s.
    t.StepSeconds(0.2);
    EXPECT_TRUE(ref);
    t.StepSeconds(0.2);
    EXPECT_FALSE(ref) << "destroyed once off screen";
}

TEST_F(HostagesTest, TheTutorialPopsUpHalfASecondAfterItAppears) {
    GameObject* go = Spawn("Prefabs/UI/Panels/HostagesTutorial");
    Transform* card = go->transform()->Find("Card");
    Steps(1);
    EXPECT_EQ(card->localScale().x, 0);
    // With the first step this makes 0.47 s, just under the half second, so the scale is still
    // exactly zero. The next wait ends at 0.87 s, when the card has its full size.
    t.StepSeconds(0.45);
    EXPECT_EQ(card->localScale().x, 0);
    t.StepSeconds(0.4);
    EXPECT_NEAR(card->localScale().x, 1, 1e-3f);
}

}  // namespace
