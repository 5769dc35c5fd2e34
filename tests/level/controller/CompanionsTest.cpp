// The small rules beside the level controller: the star rule kept for content and the slow-motion
// switch that every scene change undoes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "foundation/globals/LevelData.h"
#include "level/controller/StarsCalculator.h"
#include "level/controller/TimeManager.h"
#include "tests/support/TestEngine.h"

namespace {

// Checks two independent helpers. The star rule is a table of shots and lives run through one
// parameterised test. The time scale is set, read back through the engine's clock, and dropped
// either by a scene change or by an explicit reset.
struct StarsRuleCase {
    const char* name;
    int extraShots, bulletsLeft, lifes, stars;
};

void PrintTo(const StarsRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class StarsCalculatorTest : public ::testing::TestWithParam<StarsRuleCase> {};

TEST_P(StarsCalculatorTest, StarsFromTheShotsAndLivesLeft) {
    const StarsRuleCase& c = GetParam();
    // The first three values stay at 1, so the extra shots are the only part of the level that
    // varies between cases.
    const LevelData level{1, 1, 1, c.extraShots};
    EXPECT_EQ(StarsCalculator::CalculateStars(level, c.bulletsLeft, c.lifes), c.stars);
}

// With a shot left, both lives give 3 stars and one life gives 2. With no shot left the result is
// 0, even with both lives.
INSTANTIATE_TEST_SUITE_P(Cases, StarsCalculatorTest,
                         ::testing::Values(StarsRuleCase{"OnlyExtraShotsSpentBothLives", 2, 1, 2,
                                                         3},
                                           StarsRuleCase{"OnlyExtraShotsSpentOneLife", 2, 1, 1, 2},
                                           StarsRuleCase{"NothingSpent", 0, 1, 2, 3},
                                           StarsRuleCase{"TheNormalShotSpent", 2, 0, 2, 0},
                                           StarsRuleCase{"NoExtraShotAndItIsSpent", 0, 0, 2, 0}),
                         [](const ::testing::TestParamInfo<StarsRuleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TimeManagerTest, SlowMotionLastsUntilTheNextSceneChange) {
    TestEngine engine;
    TimeManager::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f) << "the physics step stays fixed";
    engine.StepSeconds(1);
    // One second of frames at half speed moves game time by about 0.5 s.
    EXPECT_NEAR(Time::time(), 0.5, 0.05);

    SceneManager::LoadScene("Sample");
    engine.Step(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // No scene change follows here, so the explicit reset alone has to restore the scale.
    TimeManager::SetTimeScale(0.25f);
    TimeManager::ResetTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
