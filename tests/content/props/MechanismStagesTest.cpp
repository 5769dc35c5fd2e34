// The mechanism stages of both ages: each builds and runs cleanly, and the content events of its
// mechanisms reach what they should move.
#include <gtest/gtest.h>

#include <string>

#include "content/props/ButtonBehaviour.h"
#include "content/props/GuidewayWalker.h"
#include "content/props/Lever.h"
#include "content/props/PillarBehaviour.h"
#include "content/props/PlatformBehaviour.h"
#include "content/props/Sprinkler.h"
#include "content/props/TimedButton.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/props/PropsTestWorld.h"

namespace {

// Spawns whole stages from their level templates and checks that their props are wired together. A
// parametrised test runs every listed stage for a while and demands an empty error and warning
// log. The other tests look up one prop by its child name, operate it and then read the state of a
// different prop, so what they prove is the link stored in the stage and not the behaviour of a
// single prop.
class MechanismStageTest : public PropsTestWorld {
protected:
    // The camera is created in the constructor, so it exists before a test body spawns its stage.
    MechanismStageTest() { MainCamera(); }
    // Age "Prehistory" and stage 1 give "Levels/Prehistory/Level6_1".
    GameObject* Stage(const std::string& age, int stage) {
        return Spawn("Levels/" + age + "/Level6_" + std::to_string(stage));
    }
    // ASSERT_NE can't be used in a function that returns a value, so a missing child is reported
    // with EXPECT_NE and comes back as null.
    template <class T>
    static T* Find(GameObject* stage, const std::string& name) {
        Transform* child = stage->transform()->Find(name);
        EXPECT_NE(child, nullptr) << name;
        return child ? child->gameObject()->GetComponent<T>() : nullptr;
    }
};

struct StageCase {
    std::string age;
    int stage;
};

void PrintTo(const StageCase& c, std::ostream* os) {
    *os << c.age << " 6_" << c.stage;
}

// A fixture of its own, because the tests of single stages share the helpers but take no
// parameter.
class EveryMechanismStageTest : public MechanismStageTest,
                                public ::testing::WithParamInterface<StageCase> {};

TEST_P(EveryMechanismStageTest, BuildsAndRunsCleanly) {
    // Drops what the setup has logged, so the counts below belong to the stage.
    t.logs().Clear();
    ASSERT_NE(Stage(GetParam().age, GetParam().stage), nullptr);
    t.StepSeconds(4);
    EXPECT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
    EXPECT_EQ(t.logs().Count(LogLevel::Warning), 0) << t.logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryMechanismStageTest,
                         ::testing::Values(StageCase{"Prehistory", 1}, StageCase{"Prehistory", 2},
                                           StageCase{"Prehistory", 3}, StageCase{"MiddleAge", 1},
                                           StageCase{"MiddleAge", 2}, StageCase{"MiddleAge", 3}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so this
                             // joins the two parts as in "MiddleAge2" and leaves out the space
                             // that PrintTo writes.
                             return info.param.age + std::to_string(info.param.stage);
                         });

TEST_F(MechanismStageTest, TheLeverLowersTheWallInFrontOfTheEnemy) {
    GameObject* stage = Stage("Prehistory", 1);
    // Gives the pillar time to reach its raised height of 4.8 before the lever is used.
    t.StepSeconds(4);
    auto* pillar = Find<PillarBehaviour>(stage, "Pillar");
    EXPECT_NEAR(pillar->PillarSR->size().y, 4.8f, 1e-3f);
    Find<Lever>(stage, "Lever")->ToggleLever();
    t.StepSeconds(1);
    EXPECT_NEAR(pillar->PillarSR->size().y, 2.4f, 1e-3f);
}

TEST_F(MechanismStageTest, TheTimedButtonSwitchesTheJetOffForItsCountdown) {
    GameObject* stage = Stage("Prehistory", 2);
    Steps(1);
    auto* jet = Find<Sprinkler>(stage, "WaterJet");
    Find<TimedButton>(stage, "TimedButton")->PressButton();
    // Checked without a step: the press reaches the jet within the call.
    EXPECT_FALSE(jet->isEnabled);
    t.StepSeconds(2.1);
    EXPECT_TRUE(jet->isEnabled);
}

TEST_F(MechanismStageTest, TheButtonSendsTheLidOffTheEnemysPit) {
    GameObject* stage = Stage("MiddleAge", 3);
    t.StepSeconds(1);
    auto* lid = Find<PlatformBehaviour>(stage, "Lid");
    // The lid is judged by how far it moves, so the test doesn't depend on where the stage puts
    // it.
    const float x = lid->platform->position().x;
    Find<ButtonBehaviour>(stage, "Button")->PressButton();
    t.StepSeconds(2);
    EXPECT_NEAR(lid->platform->position().x - x, 2.2f, 0.1f);
}

TEST_F(MechanismStageTest, TheLiftCarriesItsPlatformUpAndDown) {
    GameObject* stage = Stage("MiddleAge", 2);
    auto* lift = Find<GuidewayWalker>(stage, "LiftPlatform");
    // Starts well below the lift's travel, so the first position read replaces it.
    float top = -10;
    // 8 s at 0.02 s a step. Keeping the highest point means the moment of arrival doesn't matter.
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        top = std::max(top, lift->rigidbody->position().y);
    }
    EXPECT_NEAR(top, 2.5f, 0.05f);
}

}  // namespace
