/*
 * Checks which UI element a screen point reaches, and how large a scaled canvas turns out. One
 * fixture builds a single scene of overlapping images under two canvases, and the tests probe it
 * by pixel with HitAt, which yields the name of the element hit. Positions are given in canvas
 * units, so each expected pixel depends on the canvas scale, and moving one element can change the
 * answer for its neighbours. A second, parameterized fixture sets its own screen size and finds
 * the scaled edge of a square by probing either side of it.
 */
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

// Screen 540 x 960. Canvas "Main" scales by 0.5 (reference 1080 x 1920), so its units are half
// a pixel; canvas "Popup" sorts above it at the screen's own pixels.
class HitTestTest : public UiTest {
protected:
    void SetUp() override {
        Canvas* main = MakeCanvas("Main", 0);
        auto* scaler = main->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        const Vector2 c{0.5f, 0.5f};
        // Anchored to all four corners with no size of its own, so it fills the canvas. As the
        // first child it lies beneath the rest, which makes "Background" the answer wherever
        // nothing above it takes the touch.
        MakeImage("Background", main, {0, 0}, {1, 1}, c, {0, 0}, {0, 0});
        // Units 20..220 from the left, 20..120 down from the top: pixels x 10..110, y 900..950.
        MakeImage("TopLeft", main, {0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 100});
        // Pivot at its lower right, on the centre: pixels x 220..270, y 480..530.
        MakeImage("PivotLowerRight", main, c, c, {1, 0}, {0, 0}, {100, 100});
        // Stretched along the bottom, 50 units in from each side: pixels x 25..515, y 25..125.
        MakeImage("BottomStrip", main, {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {-100, 200});
        // Two siblings overlapping at pixels x 300..350, y 300..350; the later one is on top.
        MakeImage("SiblingA", main, {0, 0}, {0, 0}, {0, 0}, {560, 560}, {200, 200});
        // Covers pixels 300..400 both ways while SiblingA covers 280..380, so (290, 290) lies in A
        // alone and (320, 320) lies in both.
        MakeImage("SiblingB", main, {0, 0}, {0, 0}, {0, 0}, {600, 600}, {200, 200});
        // A group that lets touches through, and a transparent one that does not.
        RectTransform* pass =
            MakeRect("PassGroup", main, {0, 0}, {0, 0}, {0, 0}, {0, 800}, {200, 200});
        // The setting sits on the parent but is tested through the child image, which fills pixels
        // x 0..100, y 400..500. The probe at (50, 450) must fall through to Background.
        pass->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        MakeImage("PassThrough", pass, {0, 0}, {1, 1}, c, {0, 0}, {0, 0});
        RectTransform* clear =
            MakeRect("ClearGroup", main, {0, 0}, {0, 0}, {0, 0}, {0, 1100}, {200, 200});
        // Zero alpha hides the child without taking it out of hit testing. It fills pixels x
        // 0..100, y 550..650, around the probe at (50, 600).
        clear->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
        MakeImage("Invisible", clear, {0, 0}, {1, 1}, c, {0, 0}, {0, 0});
        // Not a raycast target: pixels x 400..450, y 800..850.
        MakeImage("Decoration", main, {0, 0}, {0, 0}, {0, 0}, {800, 1600}, {100, 100})
            ->SetRaycastTarget(false);
        // A nested canvas without a raycaster of its own takes no touches (x 400..450, y 600..650),
        RectTransform* nested =
            MakeRect("Nested", main, {0, 0}, {0, 0}, {0, 0}, {800, 1200}, {100, 100});
        nested->gameObject()->AddComponent<Canvas>();
        MakeImage("NestedImage", nested, {0, 0}, {1, 1}, c, {0, 0}, {0, 0});
        // ... one overriding the sorting with a raycaster sorts above "Popup" (x 60..90, y
        // 910..940).
        RectTransform* over =
            MakeRect("Override", main, {0, 0}, {0, 0}, {0, 0}, {120, 1820}, {60, 60});
        auto* overCanvas = over->gameObject()->AddComponent<Canvas>();
        // Without the override the order set next would not lift this canvas out of its parent's
        // sorting. Order 5 has to stay above the 3 given to "Popup" for the probe at (75, 925),
        // where TopLeft, PopupImage and OverrideImage all overlap.
        overCanvas->SetOverrideSorting(true);
        overCanvas->SetSortingOrder(5);
        over->gameObject()->AddComponent<GraphicRaycaster>();
        MakeImage("OverrideImage", over, {0, 0}, {1, 1}, c, {0, 0}, {0, 0});
        // Rotated by 45 degrees about its centre at pixels (150, 400), half-diagonal 35 pixels.
        Image* diamond = MakeImage("Diamond", main, {0, 0}, {0, 0}, c, {300, 800}, {100, 100});
        // The turn makes both diamond probes meaningful. (150, 430) is 30 pixels above the centre,
        // beyond the unturned half-side of 25 but within the half-diagonal of about 35. (178, 428)
        // is 28 off on both axes, and 28 + 28 = 56 exceeds 35, so it is outside.
        diamond->transform()->SetLocalEulerAngles({0, 0, 45});

        Canvas* popup = MakeCanvas("Popup", 3);
        // Screen pixels 50..100 x, 900..950 y: over the right part of "TopLeft".
        MakeImage("PopupImage", popup, {0, 0}, {0, 0}, {0, 0}, {50, 900}, {50, 50});
    }
};

TEST_F(HitTestTest, EachPointReachesTheTopmostTargetByCanvasOrderAndHierarchy) {
    struct Case {
        Vector2 point;
        const char* expected;
        const char* why;
    };
    // Points are in pixels with y upwards. Several sit close to an edge on purpose: (95, 905) is
    // inside PopupImage, which ends at x 100, but past OverrideImage, which ends at x 90.
    const Case cases[] = {
        {{30, 920}, "TopLeft", "anchored to the top left with a top-left pivot"},
        {{95, 905}, "PopupImage", "a canvas with a higher order covers it"},
        {{75, 925}, "OverrideImage", "a nested canvas overriding the sorting goes higher still"},
        {{115, 925}, "Background", "just right of TopLeft"},
        {{245, 505}, "PivotLowerRight", "left of and above the centre"},
        {{275, 505}, "Background", "right of the centre is outside it"},
        {{30, 30}, "BottomStrip", "stretched along the bottom"},
        {{20, 30}, "Background", "the strip keeps 25 pixels from the edge"},
        {{510, 120}, "BottomStrip", "near its top right corner"},
        {{290, 290}, "SiblingA", "only the first sibling is here"},
        {{320, 320}, "SiblingB", "the later sibling draws on top"},
        {{50, 450}, "Background", "a group that does not block passes touches on"},
        {{50, 600}, "Invisible", "a transparent group still blocks"},
        {{420, 820}, "Background", "not a raycast target"},
        {{420, 620}, "Background", "a nested canvas without a raycaster"},
        {{150, 430}, "Diamond", "inside the rotated square"},
        {{178, 428}, "Background", "in the square's box but outside the turned square"},
    };
    for (const Case& c : cases) {
        // A failed EXPECT does not stop the loop, so one run reports every wrong point along with
        // its reason.
        EXPECT_EQ(HitAt(c.point), c.expected)
            << "at (" << c.point.x << ", " << c.point.y << "): " << c.why;
    }
}

// Flips one setting at a time and probes again with no Step in the test body between them. The
// changes pile up, so later checks run with "Popup" still disabled.
TEST_F(HitTestTest, RaycastersAndGroupsChangeTheResultAtOnce) {
    GameObject* nested = GameObject::Find("Main/Nested");
    ASSERT_NE(nested, nullptr);
    nested->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitAt({420, 620}), "NestedImage");
    // Destroyed immediately, because the next line already expects the raycaster to be gone.
    Object::DestroyImmediate(nested->GetComponent<GraphicRaycaster>());
    EXPECT_EQ(HitAt({420, 620}), "Background");

    // The probe at x 95 is clear of OverrideImage, so only PopupImage was covering TopLeft there.
    GameObject::Find("Popup")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt({95, 905}), "TopLeft");
    GameObject::Find("Main/PassGroup")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    EXPECT_EQ(HitAt({50, 450}), "PassThrough");
    GameObject::Find("Main/TopLeft")->SetActive(false);
    EXPECT_EQ(HitAt({30, 920}), "Background");
}

TEST_F(HitTestTest, PointerOverUiFollowsThePointer) {
    // Background spans the whole screen, so while it is a target the pointer would be over UI
    // everywhere and the second check could not be false.
    GameObject::Find("Main/Background")->GetComponent<Image>()->SetRaycastTarget(false);
    MoveTo({30, 920});
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    MoveTo({270, 700});
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

// One screen size and scaler setup with the scale it should give. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct ScalerCase {
    const char* name;
    int width, height;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float expected;
};

class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScaleFactorAndWhereAnElementLands) {
    const ScalerCase& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(c.mode);
    scaler->SetScreenMatchMode(c.match);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    // Set for every case, though only the ConstantPixelSize row expects 2. The other rows thereby
    // show that screen-size scaling ignores it.
    scaler->SetScaleFactor(2);
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-3f);
    // A 200-unit square on the centre reaches 100 units each way, scaled.
    MakeImage("Square", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    // Half the square's side in pixels. At scale 0.75 on a 1080 x 1440 screen it is 75, so from
    // the centre at x 540 the probe at 614 must hit and the one at 616 must miss.
    float reach = 100 * c.expected;
    Vector2 centre{c.width / 2.0f, c.height / 2.0f};
    EXPECT_EQ(HitAt({centre.x + reach - 1, centre.y}), "Square");
    EXPECT_EQ(HitAt({centre.x + reach + 1, centre.y}), "(nothing)");
}

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;
// On 1080 x 1440 the width ratio is 1080 / 1080 = 1 and the height ratio 1440 / 1920 = 0.75.
// Matching picks one of them, or blends them geometrically: half way is the square root of 0.75,
// about 0.866. Expand takes the smaller ratio and Shrink the larger.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScalerTest,
    ::testing::Values(
        ScalerCase{"HalfTheReferenceWidth", 540, 960, Mode::ScaleWithScreenSize,
                   Match::MatchWidthOrHeight, 0, 0.5f},
        ScalerCase{"MatchWidth", 1080, 1440, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight,
                   0, 1.0f},
        ScalerCase{"MatchHeight", 1080, 1440, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight,
                   1, 0.75f},
        ScalerCase{"MatchHalfWay", 1080, 1440, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight,
                   0.5f, 0.8660254f},
        ScalerCase{"Expand", 1080, 1440, Mode::ScaleWithScreenSize, Match::Expand, 0, 0.75f},
        ScalerCase{"Shrink", 1080, 1440, Mode::ScaleWithScreenSize, Match::Shrink, 0, 1.0f},
        ScalerCase{"ConstantPixelSize", 540, 960, Mode::ConstantPixelSize,
                   Match::MatchWidthOrHeight, 0, 2.0f}),
    [](const ::testing::TestParamInfo<ScalerCase>& info) { return std::string(info.param.name); });

}  // namespace
