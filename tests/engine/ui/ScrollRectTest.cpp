/*
 * Drives a scroll view and a slider with injected pointer events and direct calls, then checks
 * where the content or the fill ends up. The scroll tests share one scene, rebuilt before each
 * test, in which content of 1000 behind a 400 viewport leaves 600 to scroll. Pointer moves go
 * through the fixture, which runs a frame for each, so positions can be read straight afterwards.
 * Calls from code move the content at once, while the listener's report is read after a further
 * frame.
 */
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

// A 200 x 400 viewport (pixels x 170..370, y 280..680) over content 1000 high.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view =
            MakeImage("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        // Anchor and pivot both sit at the top edge, so an anchored y of 0 shows the top of the
        // content and a larger y moves it up to reveal what lies lower.
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        MakeImage("Item", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, -900}, {0, 100}, Color::red());
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener([this](Vector2 v) { values.push_back(v); });
        t.Step();
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> values;
};

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    struct Case {
        float set, contentY;
    };
    // Normalized 1 is the top and 0 the bottom, so y = (1 - set) * 600; for example 0.25 gives
    // 450.
    for (Case c : {Case{0, 600}, Case{0.5f, 300}, Case{1, 0}, Case{0.25f, 450}}) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3f) << c.set;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.set, 1e-4f);
    }
    // Drops what was reported so far, so that the next frame must bring exactly one report,
    // carrying the last position set.
    values.clear();
    t.Step();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0].y, 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ClippedContentTakesNoTouchesOutsideTheViewport) {
    // The item sits 900 below the content's top: hidden below the viewport.
    EXPECT_EQ(HitAt({270, 250}), "(nothing)");
    // Scrolling to the bottom lifts the content by 600. The item's top is then at 680 + 600 - 900
    // = 380 and its bottom at 280, with 330 in the middle.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(HitAt({270, 330}), "Item");
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndOverscrollSpringsBack) {
    // Without inertia the content rests at 100 after the first release, and the second drag's
    // numbers start from there.
    scroll->SetInertia(false);
    Press({270, 400});
    MoveTo({270, 420});  // the drag starts here
    MoveTo({270, 520});
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3f);
    EXPECT_TRUE(scroll->isDragging());
    Release({270, 520});
    EXPECT_FALSE(scroll->isDragging());

    // Pulled down past the top: the elastic pull gives less than the finger moved...
    Press({270, 400});
    MoveTo({270, 380});
    // This is 200 below the drag's start at 380. Moving freely from 100 the content would reach
    // -100, so a y between -100 and 0 shows that it overscrolled and was held back.
    MoveTo({270, 180});
    float y = content->anchoredPosition().y;
    EXPECT_LT(y, 0);
    EXPECT_GT(y, -100);
    Release({270, 180});
    // ... and lets go back to the edge.
    t.StepSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollRectTest, ABeginDragFromCodeRestartsTheDragWhereTheFingerIs) {
    scroll->SetInertia(false);
    Press({270, 400});
    MoveTo({270, 420});
    MoveTo({270, 470});
    EXPECT_NEAR(content->anchoredPosition().y, 50, 1e-3f);
    // Code jumps the content, then starts the drag afresh at the pointer.
    content->SetAnchoredPosition({0, 300});
    PointerEventData data(EventSystem::current());
    data.position = {270, 470};
    scroll->OnBeginDrag(data);
    // The finger moves 20 from the new start at 470, giving 300 + 20. Measured from the old start
    // at 420, the content would land at 70 instead.
    MoveTo({270, 490});
    EXPECT_NEAR(content->anchoredPosition().y, 320, 1e-3f);
    Release({270, 490});
}

TEST_F(ScrollRectTest, ReleasedWithSpeedTheContentGlidesOn) {
    Press({270, 300});
    // One frame per 10 pixels gives the content a steady speed. Multiples of ten are exact in a
    // float, so the last move really is to 400.
    for (float y = 310; y <= 400; y += 10) MoveTo({270, y});
    Release({270, 400});
    float released = content->anchoredPosition().y;
    t.StepSeconds(0.3);
    EXPECT_GT(content->anchoredPosition().y, released + 10);
    // The glide may not run beyond the content's lower end at 600; the extra half unit is
    // tolerance.
    EXPECT_LE(content->anchoredPosition().y, 600.5f);
}

using SliderTest = UiTest;

TEST_F(SliderTest, ValueClampsRoundsAndMovesTheFill) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* track =
        MakeRect("Track", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20});
    Image* bar = MakeImage("Bar", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* fill = MakeRect("Fill", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetMaxValue(10);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(15);
    EXPECT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3);
    // The fill follows the value through its right anchor, as a fraction of the range: 3 of 10 is
    // 0.3.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    // Pressing at three quarters of the track sets the value there.
    Press({170 + 150, 480});
    Release({170 + 150, 480});
    // The track starts at x 170 and is 200 wide, so 150 along it is 0.75, or 7.5 of 10, which
    // whole numbers round to 8.
    EXPECT_EQ(slider->value(), 8);
    // One report per changed value: turning on whole numbers at 10 and releasing the pointer add
    // none.
    EXPECT_EQ(seen, (std::vector<float>{10, 3, 8}));
}

}  // namespace
