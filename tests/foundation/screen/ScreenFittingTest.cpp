/*
 * Sets a simulated screen size and safe area, builds small object trees and checks how the layout
 * components adapt to them. The reference shape is 9:16, a width-to-height ratio of 0.5625, and
 * most expected scales are a quotient of the screen's ratio and that number. Some components act
 * as soon as their object becomes active, so their objects are built inactive and switched on once
 * set up; the others act during engine steps, so their fields are set between AddComponent and
 * Step. Screen is static, so the resolution must be set before a component acts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/screen/CanvasScalerMatchToAspectRation.h"
#include "foundation/screen/CustomElementScaler.h"
#include "foundation/screen/CustomElementScalerThickAndThin.h"
#include "foundation/screen/FitCameraWidth.h"
#include "foundation/screen/FitRectToChild.h"
#include "foundation/screen/GameRoomUINotchAdjustment.h"
#include "foundation/screen/LevelPickerNotchAdjustment.h"
#include "foundation/screen/MainMenuLogoNotchAdjustment.h"
#include "foundation/screen/NotchFinder.h"
#include "tests/support/GameTestEngine.h"

namespace {

using Resize = CustomElementScalerThickAndThin::ResizeMode;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {}
    void TearDown() override {
        // The screen's state outlives the fixture, so the size and safe area are put back for the
        // tests that follow.
        Screen::SetResolution(540, 960);
        Screen::ClearSafeArea();
    }

    // A canvas laid out for a 1080 × 1920 portrait screen, and an element on it whose
    // components wake only once they are set, as a template's would.
    GameObject* Element(const std::string& name, Vector3 scale = {1, 1, 1}) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        // The panel stands between canvas and element, so an element scaler has to look further up
        // than its direct parent to find the CanvasScaler.
        GameObject* panel = GameObject::Create("Panel", canvas->transform());
        panel->AddComponent<RectTransform>();
        GameObject* go = GameObject::Create(name, panel->transform());
        go->AddComponent<RectTransform>();
        go->transform()->SetLocalScale(scale);
        return go;
    }
    static Vector3 ScaleOf(GameObject* go) { return go->transform()->localScale(); }

    GameTestEngine t;
};

struct ScreenCase {
    const char* name;
    int width, height;
    // The expected matchWidthOrHeight is 0 up to 9:16 and 1 on anything wider; inverseScale swaps
    // the two.
    float match;  // without inverseScale
    // An element at scale 1 with the default limits and ResizeSmaller: kept on 9:16 screens,
    // shrunk on narrower (thick) ones and on wider (thin) ones alike.
    float thickThinScale;
};

// Narrow screens give ratio / 0.5625 and wide ones 0.5625 / ratio, so the result never exceeds 1.
// The 9:20 phone has 0.45 / 0.5625 = 0.8, and the 10:16 tablet has 0.5625 / 0.625 = 0.9.
const ScreenCase kScreens[] = {
    {"9:16 phone", 1080, 1920, 0, 1},
    {"9:16 small phone", 720, 1280, 0, 1},
    {"9:19.5 phone", 1080, 2340, 0, (1080.0f / 2340) / 0.5625f},
    {"9:20 phone", 1440, 3200, 0, 0.45f / 0.5625f},
    {"10:16 tablet", 1200, 1920, 1, 0.5625f / 0.625f},
    {"3:4 tablet", 1536, 2048, 1, 0.75f},
    {"square", 1000, 1000, 1, 0.5625f},
};

TEST_F(ScreenTest, CanvasMatchThickAndThinAndCameraWidthOverScreenSizes) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        float aspect = static_cast<float>(c.width) / c.height;

        for (bool inverse : {false, true}) {
            GameObject* canvas = GameObject::Create("Canvas");
            // inverseScale has to be set before the component wakes. On an active object it would
            // wake inside AddComponent, with the field still at its default.
            canvas->SetActive(false);
            auto* scaler = canvas->AddComponent<CanvasScaler>();
            canvas->AddComponent<CanvasScalerMatchToAspectRation>()->inverseScale = inverse;
            canvas->SetActive(true);
            EXPECT_EQ(scaler->matchWidthOrHeight(), inverse ? 1 - c.match : c.match);
        }

        GameObject* element = Element("Logo");
        element->AddComponent<CustomElementScalerThickAndThin>();
        // Two frames let the handover finish: the component works out the limits for this kind of
        // screen, passes them to a CustomElementScaler and is gone from the object afterwards.
        t.Step(2);
        EXPECT_EQ(element->GetComponent<CustomElementScalerThickAndThin>(), nullptr)
            << "hands over and removes itself";
        ASSERT_NE(element->GetComponent<CustomElementScaler>(), nullptr);
        Vector3 s = ScaleOf(element);
        EXPECT_NEAR(s.x, c.thickThinScale, 1e-5f);
        EXPECT_NEAR(s.y, c.thickThinScale, 1e-5f);
        // The scaler writes a flat scale, so z falls from 1 to 0.
        EXPECT_EQ(s.z, 0);

        GameObject* go = GameObject::Create("Main Camera");
        go->SetActive(false);
        auto* camera = go->AddComponent<Camera>();
        go->AddComponent<FitCameraWidth>();
        go->SetActive(true);
        // The orthographic size is half the visible height, so 8.1 / ratio keeps half the width at
        // 8.1. A 9:16 screen gets 14.4 and a 3:4 tablet 10.8, and both show 16.2 units across.
        EXPECT_NEAR(camera->orthographicSize(), 8.1f / aspect, 1e-4f);
        EXPECT_NEAR(2 * camera->orthographicSize() * camera->aspect(), 16.2f, 1e-4f)
            << "the same world width on every screen";
    }
}

TEST_F(ScreenTest, ThickAndThinLimitsComeFromTheScreensKind) {
    struct Case {
        const char* name;
        int width, height;
        float elementScale;
        Resize mode;
        bool ignoreThickMin, ignoreThickMax, ignoreThinMax;
        float expected;
    };
    const float thick = (1080.0f / 2340) / 0.5625f;  // 0.8205
    // ResizeSmaller multiplies by the factor and ResizeBigger divides by it. 0.5 × 0.8205 = 0.41
    // is raised to the minimum of 0.5 unless that is ignored, and 1 / 0.8205 = 1.22 is cut to 1
    // unless the maximum is. A thick flag has no effect on a thin screen: with only the thick
    // maximum ignored, 0.75 / 0.5625 = 1.33 is still cut to 1.
    const Case cases[] = {
        {"thick, smaller, clamped to the thick minimum", 1080, 2340, 0.5f, Resize::ResizeSmaller,
         false, false, false, 0.5f},
        {"thick, smaller, minimum ignored", 1080, 2340, 0.5f, Resize::ResizeSmaller, true, false,
         false, 0.5f * thick},
        {"thick, bigger, clamped to the maximum", 1080, 2340, 1, Resize::ResizeBigger, false, false,
         false, 1},
        {"thick, bigger, thick maximum ignored", 1080, 2340, 1, Resize::ResizeBigger, false, true,
         false, 1 / thick},
        {"thin, bigger, the thin maximum still holds", 1536, 2048, 1, Resize::ResizeBigger, false,
         true, false, 1},
        {"thin, bigger, thin maximum ignored", 1536, 2048, 1, Resize::ResizeBigger, false, false,
         true, 0.75f / 0.5625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        GameObject* element = Element("Button", {c.elementScale, c.elementScale, 1});
        auto* scaler = element->AddComponent<CustomElementScalerThickAndThin>();
        scaler->resizeMode = c.mode;
        scaler->minThickScale = {0.5f, 0.5f};
        scaler->ignoreThickMinScale = c.ignoreThickMin;
        scaler->ignoreThickMaxScale = c.ignoreThickMax;
        scaler->ignoreThinMaxScale = c.ignoreThinMax;
        t.Step(2);
        EXPECT_NEAR(ScaleOf(element).x, c.expected, 1e-5f);
    }
}

TEST_F(ScreenTest, AReferenceRatioScreenKeepsTheElementsScale) {
    Screen::SetResolution(1080, 1920);
    GameObject* element = Element("Title", {0.2f, 1.7f, 1});
    auto* scaler = element->AddComponent<CustomElementScalerThickAndThin>();
    // Multipliers of 3 would show at once if either branch ran. At exactly 9:16 the screen is
    // neither thick nor thin, so multipliers and limits are both left out.
    scaler->multiplierThickScale = {3, 3};
    scaler->multiplierThinScale = {3, 3};
    t.Step(2);
    EXPECT_NEAR(ScaleOf(element).x, 0.2f, 1e-6f) << "below the usual 0.3 minimum";
    EXPECT_NEAR(ScaleOf(element).y, 1.7f, 1e-6f) << "above the usual 1 maximum";
}

TEST_F(ScreenTest, ElementScalersNeedACanvasScaler) {
    for (bool thickAndThin : {false, true}) {
        GameObject* loose = GameObject::Create("Loose");
        loose->AddComponent<RectTransform>();
        loose->transform()->SetLocalScale({0.8f, 0.8f, 1});
        if (thickAndThin) {
            loose->AddComponent<CustomElementScalerThickAndThin>();
        } else {
            loose->AddComponent<CustomElementScaler>();
        }
        // Without this the error from the first round could satisfy the checks of the second.
        t.logs().Clear();
        t.Step();
        // The shorter class name is the start of the longer one, so the search adds " on" to avoid
        // accepting a message about the other component.
        EXPECT_TRUE(t.logs().Contains(LogLevel::Error, thickAndThin
                                                           ? "CustomElementScalerThickAndThin"
                                                           : "CustomElementScaler on"));
        EXPECT_TRUE(t.logs().Contains("needs a CanvasScaler"));
        // A scaler without a canvas must leave the element alone; even z stays 1 here, where a
        // successful run would set it to 0.
        EXPECT_EQ(ScaleOf(loose), (Vector3{0.8f, 0.8f, 1}));
    }
}

class NotchTest : public ScreenTest {
protected:
    // The object is left inactive so that a test can add an adjustment component and fill its
    // fields before it wakes; the position is set first because the adjustment starts from it.
    static RectTransform* Rect(const std::string& name, Vector2 anchored) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(anchored);
        return rect;
    }
};

TEST_F(NotchTest, NotchedScreensMoveTheirElementsDown) {
    Screen::SetResolution(1080, 2340);
    for (bool notched : {false, true}) {
        SCOPED_TRACE(notched ? "notched" : "safe area as tall as the screen");
        if (notched) {
            // The safe area is measured from the bottom edge, so 2250 of 2340 leaves a gap of 90
            // at the top. The second shape covers the full height and must count as having no
            // notch.
            Screen::SetSafeArea({0, 0, 1080, 2250});
        } else {
            Screen::SetSafeArea({0, 0, 1080, 2340});
        }
        EXPECT_EQ(NotchFinder::IsNotch(), notched);
        float down = notched ? 90.0f : 0.0f;

        RectTransform* logo = Rect("Logo", {25, -200});
        logo->gameObject()->AddComponent<MainMenuLogoNotchAdjustment>();
        logo->gameObject()->SetActive(true);
        // The logo goes down by 142 and not by the bare 90 of the gap, while its x stays the same.
        EXPECT_EQ(logo->anchoredPosition(), (Vector2{25, notched ? -342.0f : -200.0f}));

        RectTransform* picker = Rect("Picker", {0, -10});
        GameObject* filler = GameObject::Create("NotchFiller");
        filler->SetActive(false);
        // The filler has to be assigned before the picker is switched on, because the adjustment
        // runs at that moment and shows the filler only on a notched screen.
        picker->gameObject()->AddComponent<LevelPickerNotchAdjustment>()->notchAdjustmentImage =
            filler;
        picker->gameObject()->SetActive(true);
        EXPECT_EQ(filler->activeSelf(), notched);
        EXPECT_EQ(picker->anchoredPosition(), (Vector2{0, -10 - down}));

        RectTransform* lifes = Rect("Lifes", {40, -60});
        RectTransform* bullets = Rect("Bullets", {-40, -60});
        auto* room = GameObject::Create("GameRoomUI")->AddComponent<GameRoomUINotchAdjustment>();
        room->characterLifesRectTransform = lifes;
        // This adjustment runs on a call and not on waking, so it works although both rectangles
        // are inactive. It keeps the bullets' rectangle it is given and moves it together with the
        // lifes, which must be assigned beforehand.
        room->AdjustGameRoomToNotch(bullets);
        EXPECT_EQ(room->bulletsRectTransform.get(), bullets);
        EXPECT_EQ(lifes->anchoredPosition(), (Vector2{40, -60 - down}));
        EXPECT_EQ(bullets->anchoredPosition(), (Vector2{-40, -60 - down}));
    }
}

class FitRectToChildTest : public ScreenTest {};

TEST_F(FitRectToChildTest, GrowsWithItsChildUpToTheFreeHeightThenReportsEveryFrame) {
    Screen::SetResolution(540, 960);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* column = GameObject::Create("Column", canvas->transform());
    column->AddComponent<RectTransform>()->SetSizeDelta({540, 960});
    GameObject::Create("Header", column->transform())
        ->AddComponent<RectTransform>()
        ->SetSizeDelta({540, 100});
    GameObject* list = GameObject::Create("List", column->transform());
    // The list stays inactive until it has its child and its listener, because on waking it takes
    // its first child and its parent as defaults. The footer is added after the list, so siblings
    // on both sides have to be counted.
    list->SetActive(false);
    list->AddComponent<RectTransform>()->SetSizeDelta({500, 50});
    auto* items = GameObject::Create("Items", list->transform())->AddComponent<RectTransform>();
    items->SetSizeDelta({500, 300});
    GameObject::Create("Footer", column->transform())
        ->AddComponent<RectTransform>()
        ->SetSizeDelta({540, 60});
    auto* fit = list->AddComponent<FitRectToChild>();
    int reached = 0;
    fit->onChildReachedMaxSize.AddListener([&] { ++reached; });
    list->SetActive(true);
    EXPECT_EQ(fit->childRect.get(), items) << "the first child by default";
    EXPECT_EQ(fit->parentRect.get(), column->GetComponent<RectTransform>());

    auto height = [&] { return list->GetComponent<RectTransform>()->rect().height; };
    t.Step();
    // The header's 100 and the footer's 60 make 160, leaving 960 - 160 = 800 for the list; the
    // list's own height is not part of the sum. The child's 300 fits, so the list grows from 50 to
    // 300.
    EXPECT_EQ(fit->siblingsHeight, 160);
    EXPECT_EQ(fit->MaximalHeight(), 800);
    EXPECT_EQ(height(), 300);
    EXPECT_EQ(list->GetComponent<RectTransform>()->rect().width, 500) << "keeps its width";
    EXPECT_EQ(reached, 0);

    // 900 is more than the free 800, so the list stops there and the event fires on each of the
    // three frames, not just once when the limit is reached. Listeners must therefore bear
    // repeated calls.
    items->SetSizeDelta({500, 900});
    t.Step(3);
    EXPECT_EQ(height(), 800);
    EXPECT_EQ(reached, 3) << "every frame while the child is taller";

    // The list also shrinks again with its child, and once 500 fits below the limit the event
    // stops, so the count stays at 3.
    items->SetSizeDelta({500, 500});
    t.Step(2);
    EXPECT_EQ(height(), 500);
    EXPECT_EQ(reached, 3);
}

}  // namespace
