// The coin counter's kick and settle, and the trails flying to it, on their real templates.
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/bonus/CoinTrail.h"
#include "level/bonus/CoinsCounter.h"
#include "tests/level/LevelUiTestSupport.h"

namespace {

// Builds a camera and a HUD canvas, puts the real counter prefab on the canvas and steps frames by
// hand. The first test kicks the counter and reads its scales and tilt back from the transforms as
// they rise and settle. The other two spawn a trail, with and without a counter to fly to, and
// follow it until it is destroyed. A trail already has its destination when it is returned, so the
// counter must be there, or be gone, before the trail is spawned.
class CoinsCounterTest : public LevelUiTest {
protected:
    CoinsCounterTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(8);
        GameObject* hud = GameObject::Create("Hud");
        hud->AddComponent<RectTransform>();
        hud->AddComponent<Canvas>();
        std::shared_ptr<Prefab> prefab = Resources::Load<Prefab>("Prefabs/UI/HUD/CoinsCounter");
        counter = Instantiate(prefab, hud->transform())->GetComponent<CoinsCounter>();
        engine.Step();
    }
    float PlankScale() const { return counter->CounterPlank->transform()->localScale().x; }
    float ImageScale() const { return counter->CounterImage->transform()->localScale().x; }
    float Tilt() const { return counter->CounterImage->transform()->localEulerAngles().z; }

    Camera* camera = nullptr;
    CoinsCounter* counter = nullptr;
};

TEST_F(CoinsCounterTest, TenCoinsInOneFrameCountTenWithinTheMaximaAndSettleAfterTheirDelays) {
    // No frame runs between the ten kicks, so nothing settles and they pile up. Checking inside
    // the loop shows that no single kick overshoots its maximum, even for a moment.
    for (int i = 0; i < 10; ++i) {
        counter->IncrementCounter();
        EXPECT_LE(PlankScale(), counter->plankMaxScale);
        EXPECT_LE(ImageScale(), counter->imageMaxScale);
        EXPECT_LE(Tilt(), counter->plankMaxAngle);
    }
    EXPECT_EQ(counter->CoinsCount(), 10);
    EXPECT_EQ(counter->CounterText->text(), "10");
    EXPECT_FLOAT_EQ(PlankScale(), counter->plankMaxScale);
    EXPECT_FLOAT_EQ(ImageScale(), counter->imageMaxScale);
    EXPECT_FLOAT_EQ(Tilt(), counter->plankMaxAngle);
    EXPECT_EQ(counter->CounterImage->transform()->localScale().z, counter->imageMaxScale);

    // One frame (1/60 s): neither delay is over yet.
    engine.Step();
    EXPECT_FLOAT_EQ(PlankScale(), counter->plankMaxScale);
    EXPECT_FLOAT_EQ(Tilt(), counter->plankMaxAngle);
    // The scales let go after 0.02 s, the tilt only after 0.05 s.
    engine.Step(2);
    // Three frames have run, 3/60 = 0.05 s: well past the scales' delay but only just at the
    // tilt's, so the tilt must still stand at its maximum.
    EXPECT_LT(PlankScale(), counter->plankMaxScale);
    EXPECT_FLOAT_EQ(Tilt(), counter->plankMaxAngle);
    engine.Step(2);
    // Five frames are about 0.083 s, so the tilt has begun to fall too.
    EXPECT_LT(Tilt(), counter->plankMaxAngle);
    engine.StepSeconds(2);
    EXPECT_NEAR(PlankScale(), 1, 1e-3);
    EXPECT_NEAR(ImageScale(), 1, 1e-3);
    EXPECT_NEAR(Tilt(), 0, 1e-2);

    // A kick from rest starts from the base again.
    counter->IncrementCounter();
    // From a scale of 1 and a tilt of 0, one kick gives the modifier and the gain themselves. The
    // tolerances are twice those of the rest checks, because the kick starts from wherever the
    // settling had got to.
    EXPECT_NEAR(PlankScale(), counter->plankScaleModifier, 2e-3);
    EXPECT_NEAR(Tilt(), counter->angleGain, 2e-2);
    EXPECT_EQ(counter->CounterText->text(), "11");
}

TEST_F(CoinsCounterTest, ATrailFliesToTheCountersWorldPointAndIsGoneSoonAfter) {
    Vector3 onScreen = counter->transform()->position();
    Vector3 target = camera->ScreenToWorldPoint({onScreen.x, onScreen.y, 0});
    GameObject* trail =
        Instantiate(Resources::Load<Prefab>("Prefabs/Effects/CoinTrail"), Vector3{-2, -5, 0}, 0);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    Ref<GameObject> alive = trail;
    auto* flying = trail->GetComponent<CoinTrail>();
    EXPECT_NEAR(flying->destination.x, target.x, 1e-4);
    EXPECT_NEAR(flying->destination.y, target.y, 1e-4);
    // The step may lie up to 0.2 either side of 0.45, so between 0.25 and 0.65 units a frame; the
    // small extra term absorbs float rounding.
    EXPECT_GT(flying->maxDistanceDelta, 0.45f - 0.2f - 1e-6f);
    EXPECT_LT(flying->maxDistanceDelta, 0.45f + 0.2f + 1e-6f);
    float turn = trail->transform()->eulerAngles().z;
    // Folds the angle around zero, so that a turn read as 330 degrees counts as -30 and passes.
    EXPECT_LE(std::fabs(Mathf::DeltaAngle(0, turn)), 45);
    ASSERT_TRUE(flying->TrailParticles);
    EXPECT_TRUE(flying->TrailParticles->emission.enabled);

    float step = flying->maxDistanceDelta;
    Vector3 before = trail->transform()->position();
    engine.Step();
    EXPECT_NEAR((trail->transform()->position() - before).magnitude(), step, 1e-4)
        << "a fixed distance a frame";

    // Even the shortest step covers 120 * 0.25 = 30 units in these 2 seconds.
    ASSERT_TRUE(engine.StepUntil([&] { return flying->stopMovment; }, 2));
    EXPECT_EQ(trail->transform()->position().x, flying->destination.x);
    EXPECT_EQ(trail->transform()->position().y, flying->destination.y);
    EXPECT_FALSE(flying->TrailParticles->emission.enabled);
    engine.StepSeconds(0.25);
    EXPECT_TRUE(alive) << "the sparkles fade first";
    engine.StepSeconds(0.1);
    EXPECT_FALSE(alive);
}

TEST_F(CoinsCounterTest, ATrailWithoutACounterRemovesItself) {
    // Destroyed at once, not at the end of the frame, so that the new trail cannot find it.
    Object::DestroyImmediate(counter->gameObject());
    Ref<GameObject> trail =
        Instantiate(Resources::Load<Prefab>("Prefabs/Effects/CoinTrail"), Vector3{0, 0, 0}, 0);
    engine.Step();
    EXPECT_FALSE(trail);
    EXPECT_TRUE(engine.logs().Contains(LogLevel::Warning, "CoinTrail"));
}

}  // namespace
