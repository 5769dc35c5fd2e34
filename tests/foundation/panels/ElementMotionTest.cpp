/*
 * Tests three components that move a UI element by themselves: a repeating squash, a steady
 * rotation and a scrolling image. Each is set up in code and then observed through the transform
 * or the uv rectangle while a fake clock advances by 0.05 s per frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RawImage.h"
#include "foundation/panels/ScrollRawImage.h"
#include "foundation/panels/UI_RotatingElement.h"
#include "foundation/panels/UI_SquishingTransform.h"
#include "tests/foundation/panels/PanelTestSupport.h"

namespace {

class ElementMotionTest : public PanelTest {};

TEST_F(ElementMotionTest, SquashWaitsItsStartDelayThenRepeats) {
    GameObject* go = Element("PlayButton");
    // A starting scale other than 1 shows that the squash is relative: the peak of 2.2 is 2 times
    // 1.1, with the height at 1.8.
    go->transform()->SetLocalScale({2, 2, 1});
    auto* squish = go->AddComponent<UI_SquishingTransform>();
    squish->targetTransform = go->transform();
    squish->squishEase = Ease::Linear;

    t.StepSeconds(0.9);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 1})) << "waits 1 s first";

    // 0.2 s out to full strength, 0.2 s back; widths and heights move against each other.
    float widest = 2;
    double widestAt = 0;
    // These 14 frames run from 0.9 s to 1.6 s, so they cover the whole squash from 1.0 s to 1.4 s
    // and end before the next one.
    for (int i = 0; i < 14; ++i) {
        t.Step();
        Vector3 s = go->transform()->localScale();
        EXPECT_NEAR(s.x - 2, 2 - s.y, 1e-5f);
        EXPECT_EQ(s.z, 1);
        if (s.x > widest) {
            widest = s.x;
            widestAt = t.clock().Now();
        }
    }
    EXPECT_NEAR(widest, 2.2f, 1e-5f);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 1})) << "back after 0.4 s";

    // The next squash comes 0.4 + 1 s after the first began.
    float second = 2;
    double secondAt = 0;
    // Two more seconds reach 3.6 s, which takes in the second peak near 2.6 s but not a third near
    // 4.0 s. The tolerance on the interval is just over one frame.
    for (int i = 0; i < 40; ++i) {
        t.Step();
        float x = go->transform()->localScale().x;
        if (x > second) {
            second = x;
            secondAt = t.clock().Now();
        }
    }
    EXPECT_NEAR(second, 2.2f, 1e-5f);
    EXPECT_NEAR(secondAt - widestAt, 1.4, 0.06);
}

TEST_F(ElementMotionTest, RotationAndScrollFollowTheFrameTime) {
    GameObject* spinner = Element("Spinner");
    auto* rotating = spinner->AddComponent<UI_RotatingElement>();
    // The direction is normalized before the speed applies: a length of 2 still turns 90 degrees
    // in a second, not 180.
    rotating->rotationDirection = {0, 0, -2};
    rotating->rotationSpeed = 90;

    GameObject* stripes = Element("Stripes");
    stripes->AddComponent<RawImage>();
    auto* scroll = stripes->AddComponent<ScrollRawImage>();
    // The same holds here: (3, 4) has length 5, so a speed of 0.5 moves the image by (0.3, 0.4)
    // per second.
    scroll->scrollDirection = {3, 4};
    scroll->scrollSpeed = 0.5f;
    EXPECT_EQ(scroll->targetImage.get(), stripes->GetComponent<RawImage>())
        << "takes the raw image on its own object";

    t.Step(20);  // one second
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, -90, 1e-3f);
    Rect uv = stripes->GetComponent<RawImage>()->uvRect();
    EXPECT_NEAR(uv.x, 0.3f, 1e-5f);
    EXPECT_NEAR(uv.y, 0.4f, 1e-5f);
    EXPECT_EQ(uv.width, 1);
    EXPECT_EQ(uv.height, 1);
}

}  // namespace
