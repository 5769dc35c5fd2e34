// Each throwing and launching hero in his sandbox level, mid-aim and after the throw, as the
// real renderer draws it on a 540 x 960 portrait screen. ZQ_SCREENSHOT_DIR, when set, keeps a
// PNG of every picture checked here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "content/projectiles/TargetedMissile.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "level/hero/Luchador.h"
#include "level/hero/ThrowTrajectory.h"
#include "platform/joystick/OnScreenJoystick.h"
#include "tests/support/LevelWorld.h"

namespace {

// One row of the picture table. The finger ends at press + drag, which is (0.6, 0.5) in the first
// row; a drag of zero is a press held in place.
struct SandboxCase {
    const char* scene;
    Vector2 press;  // where the finger goes down, in the world
    Vector2 drag;   // and how far it moves before the picture
    bool preview;   // a dotted path shows while aiming
    float chest;    // how high above his feet his chest is
};

// GoogleTest finds this through argument lookup and names a failing row by its scene; without it
// the struct would be printed as raw bytes.
void PrintTo(const SandboxCase& c, std::ostream* os) {
    *os << c.scene;
}

class SandboxPicturesTest : public ::testing::TestWithParam<SandboxCase> {
protected:
    // The capture is requested before the step because that step draws the frame, so each picture
    // also moves the world on by one frame. Use the returned reference before taking the next
    // picture, which may replace what it refers to.
    const FrameImage& Picture(const std::string& name) {
        world.render->CaptureNextFrame();
        world.t.Step();
        if (const char* dir = std::getenv("ZQ_SCREENSHOT_DIR"))
            world.render->lastCapture().SavePng(std::string(dir) + "/" + name + ".png");
        return world.render->lastCapture();
    }
    static Color32 At(const FrameImage& image, Vector3 world) {
        // Screen points count y up from the bottom while image rows run down from the top, hence
        // the flip: in a picture 960 high, y = 0 reads row 959. The point has to be on screen, and
        // the camera must still stand where it stood for the picture.
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }
    // Sums the gaps of the three colour channels and leaves out alpha, so the result runs from 0
    // to 765: (200, 40, 30) against (180, 60, 30) gives 40.
    static int Difference(Color32 a, Color32 b) {
        auto d = [](uint8_t x, uint8_t y) { return x > y ? x - y : y - x; };
        return d(a.r, b.r) + d(a.g, b.g) + d(a.b, b.b);
    }

    LevelWorld world;
};

TEST_P(SandboxPicturesTest, TheHeroStandsOutAndHisAimShows) {
    const SandboxCase& c = GetParam();
    ASSERT_TRUE(world.LoadScene(c.scene));
    // Drops what loading logged, so the error count at the end covers only the play that follows.
    world.t.logs().Clear();
    world.t.StepSeconds(0.5);
    auto* hero = Object::FindObjectOfType<Luchador>();
    ASSERT_NE(hero, nullptr);
    Color32 background = Color32::From(Camera::main()->backgroundColor());

    const FrameImage& standing = Picture(std::string(c.scene) + "_standing");
    // Read after the picture, whose step may have moved the hero.
    Vector3 chest = hero->transform()->position() + Vector3{0, c.chest, 0};
    EXPECT_GT(Difference(At(standing, chest), background), 60) << "the hero is drawn";

    world.pointer.Press(c.press);
    // The drag arrives in two moves, at half and at full distance, and the finger stays down
    // through the aiming picture.
    world.pointer.Move(c.press + c.drag * 0.5f);
    world.pointer.Move(c.press + c.drag);
    const FrameImage& aiming = Picture(std::string(c.scene) + "_aiming");
    if (c.preview) {
        auto* preview = hero->GetComponent<ThrowTrajectory>();
        Color32 dot = At(aiming, preview->points[4]->transform()->position());
        EXPECT_GT(dot.r, 200);
        EXPECT_GT(dot.g, 200);
        EXPECT_GT(dot.b, 200);
    }
    world.pointer.Release(c.press + c.drag);
    world.t.StepSeconds(0.35);
    // No pixel is checked in this one, but drawing it can still log errors, which the next line
    // counts.
    Picture(std::string(c.scene) + "_thrown");
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 0) << world.t.logs().Dump();
}

// The scene names double as test name suffixes, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sandboxes, SandboxPicturesTest,
    ::testing::Values(SandboxCase{"LuchadorSandbox", {0, 0}, {0.6f, 0.5f}, true, 1.5f},
                      SandboxCase{"SpearSandbox", {0, 0}, {0.4f, 0.1f}, true, 0.8f},
                      SandboxCase{"GrenadeSandbox", {0, 0}, {0.4f, 0.2f}, true, 0.8f},
                      SandboxCase{"ForceSandbox", {0.9f, -4.5f}, {0, 0}, false, 0.8f}),
    [](const auto& info) { return std::string(info.param.scene); });

// The launcher's missile, steered up and to the right by the stick.
TEST_F(SandboxPicturesTest, TheSteeredMissileFliesWhereTheStickPoints) {
    // This test runs once, outside the table, so GetParam() cannot be used here.
    ASSERT_TRUE(world.LoadScene("MissileSandbox"));
    world.t.logs().Clear();
    world.t.StepSeconds(0.5);
    Picture("MissileSandbox_standing");
    Vector2 stick = Object::FindObjectOfType<OnScreenJoystick>()
                        ->GetComponent<RectTransform>()
                        ->worldRect()
                        .center();
    world.pointer.PressScreen(stick);
    world.pointer.MoveScreen(stick + Vector2{30, 50});
    // The stick stays held through the flight and the picture, and is let go only after the pixel
    // has been read.
    world.t.StepSeconds(0.4);
    auto* missile = Object::FindObjectOfType<TargetedMissile>();
    ASSERT_NE(missile, nullptr);
    const FrameImage& flying = Picture("MissileSandbox_flying");
    Color32 body = At(flying, missile->transform()->position());
    EXPECT_GT(body.r, 180) << "its red body";
    EXPECT_LT(body.g, 120);
    world.pointer.ReleaseScreen(stick + Vector2{30, 50});
    EXPECT_EQ(world.t.logs().Count(LogLevel::Error), 0) << world.t.logs().Dump();
}

}  // namespace
