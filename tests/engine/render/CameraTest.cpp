#include "tests/engine/render/RenderTestFixture.h"

namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    camera->SetOrthographicSize(5);
    camera->transform()->SetPosition({2, 1, -10});
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 96);
    struct Case {
        Vector3 screen, world;
    };
    const Case cases[] = {
        {{270, 480, 10}, {2, 1, 0}},             // the centre, 10 in front of the camera
        {{0, 0, 0}, {2 - 2.8125f, -4, -10}},     // bottom left
        {{540, 960, 0}, {2 + 2.8125f, 6, -10}},  // top right
        {{366, 480, 10}, {3, 1, 0}},             // one unit right is 96 pixels
    };
    for (const Case& c : cases) {
        Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    }
    // A set aspect wins over the screen's; the view's width follows it.
    camera->SetAspect(1);
    EXPECT_NEAR(camera->ScreenToWorldPoint({540, 480, 0}).x, 7, 1e-4f);
    camera->ResetAspect();
    Vector3 v = camera->ViewportToWorldPoint({1, 0.5f, 0});
    EXPECT_NEAR(v.x, 4.8125f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndTheLowestDepthDrawsFirst) {
    GameObject* other = GameObject::Create("Overlay Camera");
    auto* second = other->AddComponent<Camera>();
    second->SetDepth(5);
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), camera);  // the first enabled one
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);

    // The frame is cleared with the first camera's background.
    camera->SetEnabled(true);
    camera->SetBackgroundColor(Color::blue());
    second->SetBackgroundColor(Color::green());
    EXPECT_TRUE(Near(Capture().GetPixel(5, 5), kBlue));
}

}  // namespace
