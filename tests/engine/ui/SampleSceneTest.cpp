#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

// The sample scene from assets/, drawn headless by the software renderer.
class SampleSceneTest : public UiTest {
protected:
    void SetUp() override {
        // The scene brings its own event system.
        Object::DestroyImmediate(EventSystem::current()->gameObject());
        SceneManager::LoadScene("Sample");
        t.Step(2);
        ASSERT_EQ(t.logs().Count(LogLevel::Error), 0) << t.logs().Dump();
    }
    // The screen point of a world position.
    static Vector2 ScreenOf(Vector3 world) { return Camera::main()->WorldToScreenPoint(world); }
};

TEST_F(SampleSceneTest, SpritesTextAndButtonShowWhereTheSceneSaysAndThePressShows) {
    const FrameImage& before = Capture();
    ASSERT_EQ(before.width, 540);
    ASSERT_EQ(before.height, 960);

    // The red disc at its object's position, and the background beside it.
    Vector2 sun = ScreenOf(GameObject::Find("Sun")->transform()->position());
    EXPECT_TRUE(Near(PixelAt(before, sun.x, sun.y), {0xE5, 0x48, 0x3C, 255}))
        << Describe(PixelAt(before, sun.x, sun.y));
    EXPECT_TRUE(Near(PixelAt(before, sun.x - 80, sun.y), {0x20, 0x2A, 0x38, 255}));
    Vector2 box = ScreenOf(GameObject::Find("Box")->transform()->position());
    EXPECT_TRUE(Near(PixelAt(before, box.x, box.y), {0x3C, 0x7D, 0xE5, 255}));

    // The title's glyphs cover a box inside the top bar, and some of its pixels are text-dark.
    auto* title = GameObject::Find("Canvas/TopBar/Title")->GetComponent<Text>();
    Rect bounds = title->textBounds();
    ASSERT_GT(bounds.width, 50);
    ASSERT_GT(bounds.height, 20);
    Vector3 origin = title->transform()->position();
    float scale = title->canvas()->scaleFactor();
    Rect screen{origin.x + bounds.x * scale, origin.y + bounds.y * scale, bounds.width * scale,
                bounds.height * scale};
    int dark = 0, red = 0;
    for (int y = static_cast<int>(screen.y); y < static_cast<int>(screen.yMax()); ++y) {
        for (int x = static_cast<int>(screen.x); x < static_cast<int>(screen.xMax()); ++x) {
            Color32 p = PixelAt(before, static_cast<float>(x), static_cast<float>(y));
            dark += Near(p, {0x1E, 0x2A, 0x3A, 255}, 20);
            red += Near(p, {0xE5, 0x48, 0x3C, 255}, 20);
        }
    }
    EXPECT_GT(dark, 100);
    EXPECT_GT(red, 100) << "the <color> tag colours the second word";

    // Holding the button down darkens it; letting go over it clicks, which hides the box.
    auto* button = GameObject::Find("Canvas/PlayButton")->GetComponent<Button>();
    Rect rect = button->GetComponent<RectTransform>()->worldRect();
    Vector2 spot{rect.x + 12, rect.center().y};
    Color32 normal = PixelAt(before, spot.x, spot.y);
    EXPECT_TRUE(Near(normal, {0x3C, 0xB3, 0x71, 255})) << Describe(normal);
    Press(spot);
    t.StepSeconds(0.2);
    Color32 pressed = PixelAt(Capture(), spot.x, spot.y);
    EXPECT_TRUE(Near(pressed, {47, 140, 89, 255}, 8)) << Describe(pressed);
    Release(spot);
    t.StepSeconds(0.2);
    const FrameImage& after = Capture();
    EXPECT_TRUE(Near(PixelAt(after, spot.x, spot.y), normal));
    EXPECT_FALSE(GameObject::Find("Box"));
    EXPECT_TRUE(Near(PixelAt(after, box.x, box.y), {0x20, 0x2A, 0x38, 255}));
}

TEST_F(SampleSceneTest, ScreenshotsAreSavedAsPng) {
    std::string file = (t.dataDir() / "frame.png").string();
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file));
    t.Step();
    auto texture = Texture2D::LoadPng(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 540);
    Vector2 sun = ScreenOf(GameObject::Find("Sun")->transform()->position());
    Color32 p = texture->GetPixel(static_cast<int>(sun.x), 959 - static_cast<int>(sun.y));
    EXPECT_TRUE(Near(p, {0xE5, 0x48, 0x3C, 255})) << Describe(p);
}

}  // namespace
