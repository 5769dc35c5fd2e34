/*
 * Gives rendering tests a scene they can fill with sprites, step by a frame and read back as
 * pixels. The usual path is MakeSprite, then Capture, then PixelAt to find the pixel for a world
 * position, with Near to compare colours.
 */
#pragma once
// A headless engine with input and the renderer installed, and a camera showing 10 x ~17.8
// world units on a 540 x 960 screen (54 pixels a unit, the origin at the centre).
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestEngine.h"

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        Screen::SetResolution(540, 960);
        InstallInput(t.engine());
        render = InstallRenderer(t.engine());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // The orthographic size is half the view's height: 960 / 54 / 2 is about 8.89 units.
        camera->SetOrthographicSize(960.0f / 54 / 2);
        camera->SetBackgroundColor(Color::black());
    }

    // At 54 pixels a unit the default is one world unit wide, centred on its position.
    static std::shared_ptr<Sprite> Square(int pixels = 54) {
        FlatShapeDef def;
        def.width = def.height = pixels;
        return Sprite::CreateShape(def, {0.5f, 0.5f}, 54);
    }
    static SpriteRenderer* MakeSprite(const std::string& name, Vector3 position, Color color,
                                      std::shared_ptr<Sprite> sprite = Square()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetColor(color);
        return r;
    }

    const FrameImage& Capture() {
        // The request must come before the step that draws the frame. Each capture therefore also
        // moves the game on by one frame.
        render->CaptureNextFrame();
        t.Step();
        return render->lastCapture();
    }
    // The pixel a world point lands on.
    Color32 PixelAt(const FrameImage& image, Vector2 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        // Screen y counts from the bottom and image rows from the top: the world origin is at
        // screen (270, 480), which is row 960 - 1 - 480 = 479.
        return image.GetPixel(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }

    TestEngine t;
    RenderModule* render = nullptr;
    Camera* camera = nullptr;
};

// Compares each colour channel separately and ignores alpha.
inline bool Near(Color32 a, Color32 b, int tolerance = 6) {
    auto d = [](uint8_t x, uint8_t y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
