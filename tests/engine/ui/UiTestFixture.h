/*
 * Gives UI tests a small engine with a fixed 540 x 960 screen and an event system, so expected
 * pixel positions can be worked out by hand. Tests build a hierarchy with the static and canvas
 * helpers, then feed pointer events, each followed by one frame. They check the outcome through
 * hit tests, which run no frame, or through a captured frame, which does. The colour helpers at
 * the end compare and print the captured pixels.
 */
#pragma once
// A headless engine with input, the renderer and the UI installed, and helpers to build a UI.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/TestEngine.h"

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        // The size is set before the modules are installed and any canvas exists. It puts the
        // screen's centre at (270, 480), from which tests derive their coordinates.
        Screen::SetResolution(540, 960);
        Screen::ClearSafeArea();
        InstallInput(t.engine());
        render = InstallRenderer(t.engine());
        ui = InstallUi(t.engine());
        // Created once the UI is installed. HitAt needs it, since it asks the current event system
        // for the hits.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A root canvas; scale 0 leaves it at the screen's pixels.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        // Passing false leaves the canvas without a raycaster, for tests that need one which does
        // not take part in hit tests.
        if (raycaster) go->AddComponent<GraphicRaycaster>();
        return c;
    }

    static RectTransform* MakeRect(const std::string& name, Component* parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 pivot, Vector2 position,
                                   Vector2 size) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        // The size is relative to the anchors: with both anchors at one point it is the full size,
        // while with anchors 0 to 1 on an axis a 0 there means as large as the parent.
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    static Image* MakeImage(const std::string& name, Component* parent, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size,
                            Color color = Color::white()) {
        RectTransform* rt = MakeRect(name, parent, anchorMin, anchorMax, pivot, position, size);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // The topmost UI object under a screen point, as the event system sees it.
    std::string HitAt(Vector2 p) {
        std::vector<RaycastResult> hits;
        PointerEventData data(EventSystem::current());
        data.position = p;
        EventSystem::current()->RaycastAll(data, hits);
        // The first hit is taken as the topmost one. An empty list becomes a fixed text, so a
        // failed comparison prints something readable.
        return hits.empty() ? std::string("(nothing)") : hits.front().gameObject->name();
    }

    // The event is only queued by the injection; the frame run after it lets the UI react before
    // the call returns. A series of these calls therefore also advances time, one frame each.
    void Press(Vector2 p) {
        Input::InjectPointerDown(p);
        t.Step();
    }
    void MoveTo(Vector2 p) {
        Input::InjectPointerMove(p);
        t.Step();
    }
    void Release(Vector2 p) {
        Input::InjectPointerUp(p);
        t.Step();
    }

    // The next frame's pixels (drawn by the software renderer).
    const FrameImage& Capture() {
        // The request has to come before the step, because it is that step which draws the frame
        // to be captured.
        render->CaptureNextFrame();
        t.Step();
        return render->lastCapture();
    }
    // y counts from the bottom of the screen, as UI positions do.
    static Color32 PixelAt(const FrameImage& image, float x, float y) {
        // Image rows count from the top, so y is flipped: at a height of 960, y 0 reads row 959
        // and y 959 reads row 0. Fractions are cut off, and the point must lie inside the image.
        return image.GetPixel(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
    }

    TestEngine t;
    RenderModule* render = nullptr;
    UiModule* ui = nullptr;
};

// Compares each colour channel on its own and ignores alpha. With the default tolerance, 200 and
// 206 match but 200 and 207 do not.
inline bool Near(Color32 a, Color32 b, int tolerance = 6) {
    auto d = [](uint8_t x, uint8_t y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

// Prints the channels as numbers, for example "(255, 0, 0, 255)". Alpha is included although Near
// does not compare it.
inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}
