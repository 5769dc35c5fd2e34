// A run of a stage is the same every time: the recorded shots replayed twice end in the same
// state, bit for bit; and the finger's gestures give the hero the aims asked for.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "foundation/events/GameActions.h"
#include "level/input/DirectionInput.h"
#include "level/input/ThrowingInput.h"
#include "level/solutions/LevelSolution.h"
#include "tests/tools/autoplay/TemplateTypes.h"
#include "tools/autoplay/HeadlessEngine.h"
#include "tools/autoplay/LevelRun.h"
#include "tools/autoplay/Replay.h"

namespace {

std::vector<ShippedStage> Stages() {
    static const std::vector<ShippedStage> stages = ListShippedStages();
    return stages;
}

// The first shipped stage whose hero takes the input.
std::optional<ShippedStage> StageWith(const std::string& inputType) {
    for (const ShippedStage& s : Stages())
        if (TypesPlacedBy(s.levelPath).count(inputType)) return s;
    return std::nullopt;
}

TEST(LevelRun, ReplayingTwiceEndsInTheSameState) {
    ASSERT_FALSE(Stages().empty());
    const StageId stage = Stages().front().id;
    ReplayReport first = ReplayStage(stage);
    ReplayReport second = ReplayStage(stage);
    ASSERT_TRUE(first.ok) << first.failure;
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(first.outcome.frames, second.outcome.frames);
    EXPECT_EQ(first.outcome.stars, second.outcome.stars);
    EXPECT_EQ(first.outcome.kills, second.outcome.kills);
    EXPECT_EQ(first.outcome.stars, first.recordedStars);

    // The digest sees the play: another first shot ends elsewhere.
    LevelRun run(stage);
    std::shared_ptr<LevelSolution> solution = run.LoadSolution();
    ASSERT_TRUE(solution);
    std::vector<SolutionShot> shots = solution->shots;
    shots[0].angle += 20;
    run.PlayAll(static_cast<uint32_t>(solution->seed), shots);
    EXPECT_NE(run.StateDigest(), first.digest);
}

struct AimCase {
    const char* name;
    float angle;
    float lengthShare;  // of the drag input's longest aim
};

class DragAim : public testing::TestWithParam<AimCase> {};

// The drag's starting aim and gain are the input's own: the release carries the aim asked for,
// in direction and length, on either side of the hero; a longer ask stops at the input's limit.
TEST_P(DragAim, TheReleaseCarriesTheAskedAim) {
    std::optional<ShippedStage> stage = StageWith("ThrowingInput");
    if (!stage) GTEST_SKIP() << "no shipped stage has the drag input";
    LevelRun run(stage->id);
    ASSERT_TRUE(run.Start(1)) << run.failure();
    ASSERT_EQ(run.aimKind(), AimKind::Drag);
    const float longest = run.maxAimLength();
    const AimCase c = GetParam();
    ASSERT_TRUE(run.Play({c.angle, longest * c.lengthShare})) << run.failure();
    ThrowingInput* input = Object::FindObjectOfType<ThrowingInput>(true);
    ASSERT_TRUE(input);
    const float length = longest * std::min(c.lengthShare, 1.0f);
    const double radians = c.angle * M_PI / 180;
    EXPECT_NEAR(input->aimDirection.x, length * std::cos(radians), 1e-3);
    EXPECT_NEAR(input->aimDirection.y, length * std::sin(radians), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Aims, DragAim,
                         testing::Values(AimCase{"UpRight", 50, 1}, AimCase{"LowLeft", 160, 0.5f},
                                         AimCase{"Steep", 85, 0.3f},
                                         AimCase{"PastTheLimit", 30, 1.5f}),
                         [](const testing::TestParamInfo<AimCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(LevelRun, APointingShotGoesWhereAsked) {
    std::optional<ShippedStage> stage = StageWith("DirectionInput");
    if (!stage) GTEST_SKIP() << "no shipped stage has the pointing input";
    for (float angle : {20.0f, 135.0f}) {
        LevelRun run(stage->id);
        ASSERT_TRUE(run.Start(1)) << run.failure();
        ASSERT_TRUE(run.Play({angle, 1})) << run.failure();
        DirectionInput* input = Object::FindObjectOfType<DirectionInput>(true);
        ASSERT_TRUE(input);
        const double radians = angle * M_PI / 180;
        EXPECT_NEAR(input->inputDirection.x, std::cos(radians), 1e-4) << angle;
        EXPECT_NEAR(input->inputDirection.y, std::sin(radians), 1e-4) << angle;
    }
}

// A timed fight needs the moment as well as the aim: a shot's wait lets that much stage time pass
// once the hero can aim, and only then does the finger come down.
TEST(LevelRun, AShotWaitsItsTimeBeforeTheFingerComesDown) {
    std::optional<ShippedStage> stage = StageWith("DirectionInput");
    if (!stage) GTEST_SKIP() << "no shipped stage has the pointing input";
    for (float wait : {0.0f, 1.5f}) {
        LevelRun run(stage->id);
        ASSERT_TRUE(run.Start(1)) << run.failure();
        const double ready = run.session().now();
        double shotAt = -1;
        GameActions::OnPlayerShoot.Register(
            Observable::Subject<GameObject*>::Observer([&](GameObject*) {
                if (shotAt < 0) shotAt = run.session().now();
            }));
        SolutionShot shot{20, 1};
        shot.wait = wait;
        ASSERT_TRUE(run.Play(shot)) << run.failure();
        ASSERT_GE(shotAt, 0) << "no shot after a wait of " << wait;
        EXPECT_GE(shotAt - ready, wait);
        EXPECT_LT(shotAt - ready, wait + 0.5) << "the finger came down late after " << wait;
    }
}

}  // namespace
