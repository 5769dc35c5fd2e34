/*
 * Asks whether the pointer lies over a UI element, using a real canvas, raycaster and image on a
 * 540 by 960 screen. Input, renderer and UI are installed on the engine before the scene is built.
 * Each case then injects a pointer position, steps one frame and queries the helper.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTypes.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "tests/support/GameTestEngine.h"

namespace {

TEST(PointerOverUiTest, OnlyAPointerOverAUiElementCounts) {
    GameTestEngine t;
    Screen::SetResolution(540, 960);
    InstallInput(t.engine());
    InstallRenderer(t.engine());
    InstallUi(t.engine());
    // Without an event system there is nothing to ask, and the answer must be a plain false.
    EXPECT_FALSE(MotoroEngineExtensions::IsPointerOverUIObject());  // no event system yet

    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* button = GameObject::Create("Button", canvas->transform());
    auto* rect = button->AddComponent<RectTransform>();
    // Both anchors sit at the screen centre (270, 480), so the size of 100 makes the button span
    // 220 to 320 across and 430 to 530 up. The point (225, 435) is just inside a corner, and (270,
    // 700) shares the centre's x but misses by height.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({100, 100});
    button->AddComponent<Image>();
    t.Step();

    const struct {
        Vector2 pointer;
        bool over;
    } cases[] = {{{270, 480}, true}, {{225, 435}, true}, {{10, 10}, false}, {{270, 700}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        Input::InjectPointerMove(c.pointer);
        // The injected move gets a frame to be processed before the question is asked.
        t.Step();
        EXPECT_EQ(MotoroEngineExtensions::IsPointerOverUIObject(), c.over);
    }
}

}  // namespace
