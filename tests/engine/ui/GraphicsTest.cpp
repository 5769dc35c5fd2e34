#include "engine/render/Camera.h"
#include "engine/render/FlatShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace {

const Color32 kClear{0, 0, 0, 255};  // no camera: the frame is cleared to black
const Color32 kRed{255, 0, 0, 255};

class GraphicsTest : public UiTest {
protected:
    void SetUp() override { canvas = MakeCanvas("Canvas"); }
    // A red 200 x 200 square on the screen's centre (pixels 170..370 x, 380..580 y).
    Image* Square() {
        return MakeImage("Square", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                         {200, 200}, Color::red());
    }
    Canvas* canvas = nullptr;
};

TEST_F(GraphicsTest, FilledImagesShowTheirFraction) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        Vector2 filled, empty;  // offsets from the centre
    };
    using M = Image::FillMethod;
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, 0.5f, true, {-50, 0}, {50, 0}},
        {"horizontal from the right", M::Horizontal, 1, 0.25f, true, {80, 0}, {20, 0}},
        {"vertical from the bottom", M::Vertical, 0, 0.3f, true, {0, -80}, {0, 0}},
        {"vertical from the top", M::Vertical, 1, 0.3f, true, {0, 80}, {0, 0}},
        {"radial 360 from the bottom, clockwise",
         M::Radial360,
         0,
         0.25f,
         true,
         {-50, -50},
         {50, -50}},
        {"radial 360 from the bottom, counter-clockwise",
         M::Radial360,
         0,
         0.25f,
         false,
         {50, -50},
         {-50, -50}},
        {"radial 360, three quarters", M::Radial360, 0, 0.75f, true, {50, 50}, {50, -50}},
        {"radial 90 from the bottom left", M::Radial90, 0, 0.5f, true, {60, 90}, {90, 60}},
        {"radial 180 from the bottom", M::Radial180, 0, 0.5f, true, {-50, 10}, {50, 10}},
    };
    Image* image = Square();
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetFillClockwise(c.clockwise);
        const FrameImage& frame = Capture();
        EXPECT_TRUE(Near(PixelAt(frame, 270 + c.filled.x, 480 + c.filled.y), kRed)) << c.name;
        EXPECT_TRUE(Near(PixelAt(frame, 270 + c.empty.x, 480 + c.empty.y), kClear)) << c.name;
    }
}

TEST_F(GraphicsTest, PreserveAspectAndNativeSize) {
    FlatShapeDef wide;
    wide.width = 100;
    wide.height = 50;
    Image* image = Square();
    image->SetSprite(Sprite::CreateShape(wide));
    image->SetPreserveAspect(true);
    const FrameImage& frame = Capture();
    // 200 wide, so 100 high: the band 430..530 is drawn, above it is not.
    EXPECT_TRUE(Near(PixelAt(frame, 270, 520), kRed));
    EXPECT_TRUE(Near(PixelAt(frame, 270, 540), kClear));
    image->SetNativeSize();
    EXPECT_EQ(image->GetComponent<RectTransform>()->sizeDelta(), (Vector2{100, 50}));
}

TEST_F(GraphicsTest, CanvasGroupsMultiplyAlphaDown) {
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    RectTransform* inner = MakeRect("Inner", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Square", inner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200},
              Color::red());
    Color32 p = PixelAt(Capture(), 270, 480);
    EXPECT_NEAR(p.r, 64, 3);
    inner->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_NEAR(PixelAt(Capture(), 270, 480).r, 128, 3);
}

TEST_F(GraphicsTest, CanvasesDrawBySortingOrderAndDisabledOnesNotAtAll) {
    Square();
    Canvas* top = MakeCanvas("Top", 1);
    MakeImage("Green", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50},
              Color::green());
    canvas->SetSortingOrder(2);
    EXPECT_TRUE(Near(PixelAt(Capture(), 270, 480), kRed));
    canvas->SetSortingOrder(0);
    EXPECT_TRUE(Near(PixelAt(Capture(), 270, 480), {0, 255, 0, 255}));
    top->SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt(Capture(), 270, 480), kRed));
}

TEST_F(GraphicsTest, RawImagesShowTheirUvRectAndRepeat) {
    // Red on the left half, blue on the right.
    auto tex = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tex->SetPixel(x, y, x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    tex->SetSmooth(false);
    tex->Apply();
    RectTransform* rt =
        MakeRect("Raw", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* raw = rt->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(tex);
    const FrameImage& frame = Capture();
    EXPECT_TRUE(Near(PixelAt(frame, 200, 480), kRed));
    EXPECT_TRUE(Near(PixelAt(frame, 340, 480), {0, 0, 255, 255}));
    // Half a texture further on: the blue half, then the red one of the next repeat.
    raw->SetUvRect({0.5f, 0, 1, 1});
    const FrameImage& moved = Capture();
    EXPECT_TRUE(Near(PixelAt(moved, 200, 480), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(moved, 340, 480), kRed));
}

// A camera that renders to an image: what it sees lands in the RawImage's rectangle, in the UI's
// order and cut to it, faded with its canvas group; it draws nothing on the screen by itself.
TEST_F(GraphicsTest, ACameraShownInARawImageDrawsIntoItsRectangleOnly) {
    // A green square of 1 x 1 world units far from everything, and a camera 2 units tall on it.
    FlatShapeDef def;
    def.width = def.height = 100;
    GameObject* thing = GameObject::Create("Thing");
    thing->transform()->SetPosition({500, 0, 0});
    auto* sprite = thing->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::CreateShape(def, {0.5f, 0.5f}, 100));
    sprite->SetColor(Color::green());
    GameObject* camGo = GameObject::Create("PictureCamera");
    camGo->transform()->SetPosition({500, 0, -10});
    auto* camera = camGo->AddComponent<Camera>();
    camera->SetOrthographicSize(1);
    camera->SetBackgroundColor(Color::blue());

    // A 200 x 100 image on the screen's centre (pixels 170..370 x, 430..530 y): the view is
    // 4 x 2 units, so the square fills its middle 50 x 50 pixels.
    RectTransform* rt =
        MakeRect("Picture", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    auto* raw = rt->gameObject()->AddComponent<RawImage>();
    raw->SetCamera(camera);
    EXPECT_TRUE(camera->rendersToImage());
    EXPECT_EQ(Camera::main(), nullptr) << "a picture camera is never the main one";
    Rect view = raw->CameraView();
    EXPECT_FLOAT_EQ(view.width, 4);
    EXPECT_FLOAT_EQ(view.height, 2);

    const FrameImage& frame = Capture();
    EXPECT_TRUE(Near(PixelAt(frame, 270, 480), {0, 255, 0, 255}))
        << Describe(PixelAt(frame, 270, 480));
    EXPECT_TRUE(Near(PixelAt(frame, 290, 500), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 300, 480), kClear)) << "no background: the canvas shows";
    EXPECT_TRUE(Near(PixelAt(frame, 100, 480), kClear));

    // Moved to the image's edge, the square is cut at the rectangle.
    camGo->transform()->SetPosition({498.5f, 0, -10});
    const FrameImage& cut = Capture();
    EXPECT_TRUE(Near(PixelAt(cut, 360, 480), {0, 255, 0, 255})) << Describe(PixelAt(cut, 360, 480));
    EXPECT_TRUE(Near(PixelAt(cut, 380, 480), kClear)) << Describe(PixelAt(cut, 380, 480));

    camGo->transform()->SetPosition({500, 0, -10});
    group->SetAlpha(0.5f);
    Color32 half = PixelAt(Capture(), 270, 480);
    EXPECT_TRUE(Near(half, {0, 128, 0, 255})) << Describe(half);

    // Scaled with its element, the picture shrinks with it.
    group->SetAlpha(1);
    rt->transform()->SetLocalScale({0.5f, 0.5f, 1});
    const FrameImage& small = Capture();
    EXPECT_TRUE(Near(PixelAt(small, 270, 480), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(small, 290, 480), kClear)) << Describe(PixelAt(small, 290, 480));

    // A camera drawing on the screen again shows the same world where it is.
    raw->SetEnabled(false);
    camera->SetRendersToImage(false);
    EXPECT_EQ(Camera::main(), camera);
    Color32 full = PixelAt(Capture(), 270, 480);
    EXPECT_TRUE(Near(full, {0, 255, 0, 255})) << Describe(full);
}

TEST_F(GraphicsTest, TextsWrapAlignAndFitTheirBox) {
    RectTransform* rt =
        MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one two three four five six seven");
    EXPECT_GT(text->layout().lineCount(), 1);
    for (const auto& g : text->layout().glyphs()) EXPECT_LE(g.quad.xMax(), 200.5f);

    text->SetAlignment(TextAnchor::LowerRight);
    text->SetText("end");
    Rect b = text->textBounds();
    EXPECT_NEAR(b.xMax(), 100, 3);
    EXPECT_LT(b.y, -40);

    text->SetText("a long line that cannot fit at the biggest size");
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(60);
    float fitted = text->cachedFontSize();
    EXPECT_GE(fitted, 8);
    EXPECT_LT(fitted, 60);
    EXPECT_LE(text->layout().preferredHeight(), 100.5f);
    text->SetText("<size=40>Big</size> <b>bold</b> <i>kept</i>");
    text->SetResizeTextForBestFit(false);
    std::string shown = TextLayout::StripTags(text->text());
    EXPECT_EQ(shown, "Big bold <i>kept</i>");
}

}  // namespace
