/*
 * Renders small scenes and checks the pixels that sprites, masks, lines, shapes, text and
 * particles leave at given world positions. A test builds its objects, calls Capture to draw a
 * frame and compares PixelAt with an expected colour within a tolerance; some also read the log or
 * the renderer's counters. Objects stay in the scene between captures, so later checks in a test
 * change the same object and draw again. The list of sorting layers is shared by the whole program
 * and is put back after each test.
 */
#include <fstream>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace {

class WorldDrawingTest : public RenderTest {
protected:
    // Tests here replace the global list of layers, and a later test would otherwise sort by names
    // it did not set.
    void TearDown() override { SortingLayer::SetLayers({"Default"}); }
};

TEST_F(WorldDrawingTest, SortingLayerThenOrderThenDistanceDecideWhatIsOnTop) {
    // The position in this list decides the drawing order: Back lies under Default, and Front over
    // both.
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    struct Side {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        Side red, green;
        Color32 expected;
    };
    // The layer outweighs the order, and the order outweighs the distance. Red on Front with order
    // -5 covers green on Default with order 10, while red on Back with order 10 stays below green
    // with order -10.
    const Case cases[] = {
        {{"Default", 0, 0}, {"Default", 1, 0}, kGreen},
        {{"Default", 2, 0}, {"Default", 1, 0}, kRed},
        {{"Front", -5, 0}, {"Default", 10, 0}, kRed},
        {{"Back", 10, 0}, {"Default", -10, 0}, kGreen},
        {{"Default", 0, 1}, {"Default", 0, 0}, kGreen},  // the nearer one is drawn last
        {{"Default", 0, -1}, {"Default", 0, 0}, kRed},
        {{"Default", 0, 0}, {"Default", 0, 0}, kGreen},  // ties: enabled later is on top
    };
    for (const Case& c : cases) {
        // Red is created before green in each case, which is what the tie in the last case depends
        // on.
        SpriteRenderer* red = MakeSprite("Red", {0, 0, c.red.z}, Color::red());
        red->SetSortingLayerName(c.red.layer);
        red->SetSortingOrder(c.red.order);
        SpriteRenderer* green = MakeSprite("Green", {0, 0, c.green.z}, Color::green());
        green->SetSortingLayerName(c.green.layer);
        green->SetSortingOrder(c.green.order);
        Color32 p = PixelAt(Capture(), {0, 0});
        EXPECT_TRUE(Near(p, c.expected))
            << c.red.layer << " " << c.red.order << " vs " << c.green.layer << " " << c.green.order
            << ": " << Describe(p);
        // Both have to be gone before the next case, or they would cover its sprites or be covered
        // by them.
        Object::DestroyImmediate(red->gameObject());
        Object::DestroyImmediate(green->gameObject());
    }
}

TEST_F(WorldDrawingTest, AnUnknownSortingLayerIsReportedOnceAndDrawsOnDefault) {
    SpriteRenderer* r = MakeSprite("Red", {}, Color::red());
    r->SetSortingLayerName("Nowhere");
    Capture();
    // The second frame meets the same unknown name again and must not log it a second time.
    Capture();
    EXPECT_EQ(t.logs().Count("Unknown sorting layer \"Nowhere\""), 1);
    // Reads the frame drawn last without drawing another one.
    EXPECT_TRUE(Near(PixelAt(render->lastCapture(), {0, 0}), kRed));
}

TEST_F(WorldDrawingTest, SortingLayersComeFromASettingsFileAndABadOneChangesNothing) {
    TempDir dir;
    // Writes a file into the temporary directory and returns its path. Reusing a name overwrites
    // the file, as the bad cases do.
    auto file = [&](const char* name, const char* text) {
        std::string path = (dir.path() / name).string();
        std::ofstream(path) << text;
        return path;
    };
    std::string problem;
    ASSERT_TRUE(SortingLayer::LoadLayers(file("good.json", R"({"layers": ["Back", "AlwaysTop"]})"),
                                         problem));
    // The file does not name Default, so it is put in front of the others and AlwaysTop gets index
    // 2.
    EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "Back", "AlwaysTop"}));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("AlwaysTop"), 2);

    const std::pair<const char*, const char*> bad[] = {
        {"[1, 2]", "is not a JSON object"},
        {R"({"layer": []})", "has no \"layers\" array"},
        {R"({"layers": ["Front", 3]})", "names a layer that is not a non-empty text"},
        {R"({"layers": [""]})", "names a layer that is not a non-empty text"},
    };
    EXPECT_FALSE(SortingLayer::LoadLayers((dir.path() / "missing.json").string(), problem));
    EXPECT_EQ(problem, "cannot be read");
    for (const auto& [text, expected] : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SortingLayer::LoadLayers(file("bad.json", text), problem));
        EXPECT_EQ(problem, expected);
        // The three layers from the good file are still in place after each failure.
        EXPECT_EQ(SortingLayer::layers().size(), 3u);
    }
    EXPECT_FALSE(SortingLayer::LoadLayers(file("broken.json", "{\"layers\": ["), problem));
    EXPECT_EQ(problem, "is not a JSON object");
}

TEST_F(WorldDrawingTest, SpritesFollowTheirTransformFlipAndSize) {
    // A sprite whose pivot is its left edge: it grows to the right of its position.
    auto left = Sprite::CreateShape(FlatShapeDef{}, {0, 0.5f}, 64);
    SpriteRenderer* r = MakeSprite("Left", {0, 0, 0}, Color::red(), left);
    r->transform()->SetLocalScale({2, 1, 1});
    const FrameImage& frame = Capture();
    EXPECT_TRUE(Near(PixelAt(frame, {1.5f, 0}), kRed));
    EXPECT_TRUE(Near(PixelAt(frame, {-0.2f, 0}), kBlack));
    // The flip mirrors the picture around its pivot, so the sprite now grows to the left while its
    // position stays the same.
    r->SetFlipX(true);
    const FrameImage& flipped = Capture();
    EXPECT_TRUE(Near(PixelAt(flipped, {-1.5f, 0}), kRed));
    EXPECT_TRUE(Near(PixelAt(flipped, {0.2f, 0}), kBlack));

    r->SetFlipX(false);
    r->SetDrawMode(SpriteDrawMode::Sliced);
    // The size is in units before the transform's scale. The x scale of 2 makes the sprite 6 units
    // wide, so 4.5 is inside. Its height of 0.5 reaches up to 0.25, which leaves 0.4 black.
    r->SetSize({3, 0.5f});
    EXPECT_EQ(r->size(), (Vector2{3, 0.5f}));
    const FrameImage& sliced = Capture();
    EXPECT_TRUE(Near(PixelAt(sliced, {4.5f, 0}), kRed));
    EXPECT_TRUE(Near(PixelAt(sliced, {1, 0.4f}), kBlack));
}

TEST_F(WorldDrawingTest, MasksShowSpritesInsideOrOutsideThem) {
    GameObject* maskObject = GameObject::Create("Mask");
    maskObject->transform()->SetPosition({1, 0, 0});
    maskObject->AddComponent<SpriteMask>()->SetSprite(Square(108));  // 2 x 2 units around (1, 0)
    auto big = Square(270);                                          // 5 x 5 units
    SpriteRenderer* inside = MakeSprite("Inside", {0, 0, 0}, Color::red(), big);
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    const FrameImage& a = Capture();
    // The mask covers x from 0 to 2 and y from -1 to 1. The first point lies in both mask and
    // sprite, the second in the sprite alone.
    EXPECT_TRUE(Near(PixelAt(a, {1.5f, 0.5f}), kRed));
    EXPECT_TRUE(Near(PixelAt(a, {-1, 0}), kBlack));
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    const FrameImage& b = Capture();
    EXPECT_TRUE(Near(PixelAt(b, {1.5f, 0.5f}), kBlack));
    EXPECT_TRUE(Near(PixelAt(b, {-1, 0}), kRed));
    // Above the mask but still within the sprite, which reaches up to 2.5, so the mask limits y as
    // well as x.
    EXPECT_TRUE(Near(PixelAt(b, {1, 1.8f}), kRed));
    inside->SetMaskInteraction(SpriteMaskInteraction::None);
    // With no interaction the sprite ignores the mask, although the mask is still in the scene.
    EXPECT_TRUE(Near(PixelAt(Capture(), {1.5f, 0.5f}), kRed));
}

TEST_F(WorldDrawingTest, LinesHaveTheirWidthAndColours) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());
    const FrameImage& frame = Capture();
    // A width of 0.5 leaves 0.25 on either side of the path, so 0.2 is covered and 0.35 is not.
    // The point is 0.1 along a path 9 units long, so about one hundredth of blue is already mixed
    // in; the tolerance takes that up.
    EXPECT_TRUE(Near(PixelAt(frame, {-2.9f, 0.2f}), kRed, 30));
    EXPECT_TRUE(Near(PixelAt(frame, {-2.9f, 0.35f}), kBlack));
    EXPECT_TRUE(Near(PixelAt(frame, {3.1f, 2.9f}), kBlue, 30));
    // The corner is two thirds of the way along: two thirds blue.
    EXPECT_TRUE(Near(PixelAt(frame, {2.9f, 0}), {85, 0, 170, 255}, 40))
        << Describe(PixelAt(frame, {2.9f, 0}));
    // The line has three points, so index 7 has to be reported and not written.
    line->SetPosition(7, {0, 0, 0});
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "out of bounds"));
}

TEST_F(WorldDrawingTest, SpriteShapesFillConcaveOutlinesAndDrawTheirEdge) {
    GameObject* go = GameObject::Create("Ground");
    auto* controller = go->AddComponent<SpriteShapeController>();
    go->AddComponent<SpriteShapeRenderer>();
    auto shape = ScriptableObject::CreateInstance<SpriteShape>();
    shape->fillColor = Color::green();
    shape->edgeColor = Color::red();
    shape->edgeWidth = 0.4f;
    controller->SetSpriteShape(shape);
    // A U shape: the notch in the middle stays empty.
    for (Vector2 p :
         {Vector2{-3, -3}, {3, -3}, {3, 3}, {1, 3}, {1, -1}, {-1, -1}, {-1, 3}, {-3, 3}})
        controller->spline().InsertPointAt(controller->spline().GetPointCount(), p);
    const FrameImage& frame = Capture();
    // This point is in the left arm, between x = -3 and -1. The next one is in the notch, which a
    // fill of the convex hull would colour green.
    EXPECT_TRUE(Near(PixelAt(frame, {-2, 1}), kGreen));
    EXPECT_TRUE(Near(PixelAt(frame, {0, 1}), kBlack));
    // The edge is centred on the outline at y = -1 and 0.4 wide, so it reaches down to -1.2. Red
    // here shows that it is drawn over the fill.
    EXPECT_TRUE(Near(PixelAt(frame, {0, -1.05f}), kRed));
    // A quad gives two triangles with three entries each.
    EXPECT_EQ(SpriteShapeRenderer::Triangulate({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 6u);
}

TEST_F(WorldDrawingTest, WorldTextSitsOnItsAnchor) {
    GameObject* go = GameObject::Create("Label");
    auto* text = go->AddComponent<TextMesh>();
    // Adding the text also brings the renderer it needs.
    EXPECT_TRUE(go->GetComponent<MeshRenderer>());
    text->SetText("WWWW");
    text->SetFontSize(20);
    text->SetColor(Color::white());
    text->SetAnchor(TextAnchor::MiddleLeft);
    const FrameImage& frame = Capture();
    Rect b = text->localBounds();
    // The anchor is the middle of the left side, so the text starts at x = 0 and is centred on y =
    // 0.
    EXPECT_NEAR(b.x, 0, 1e-4f);
    EXPECT_NEAR(b.center().y, 0, 1e-3f);
    EXPECT_GT(b.width, 2);
    int lit = 0;
    // Samples along the middle of the text. The line crosses strokes and gaps, so a handful of
    // bright samples is enough and the exact number is left to the font.
    for (float x = 0.05f; x < b.width; x += 0.05f) lit += PixelAt(frame, {x, 0}).r > 128;
    EXPECT_GT(lit, 4);
    EXPECT_TRUE(Near(PixelAt(frame, {-0.3f, 0}), kBlack));
}

TEST_F(WorldDrawingTest, ParticlesDrawWithTheirSystemsSorting) {
    MakeSprite("Under", {1, 1, 0}, Color::green(), Square(108));
    GameObject* go = GameObject::Create("Sparks");
    go->transform()->SetPosition({1, 1, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    // Nothing is emitted by itself. Without speed or a shape the particles stay at the system's
    // position, so the pixel at (1, 1) has a known colour.
    ps->main.playOnAwake = false;
    ps->main.startSpeed = 0;
    ps->main.startSize = 0.5f;
    ps->main.startColor = Color::red();
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->shape.enabled = false;
    ps->sortingOrder = 3;
    go->AddComponent<ParticleSystemRenderer>();
    ps->Emit(3);
    EXPECT_TRUE(Near(PixelAt(Capture(), {1, 1}), kRed));
    // The same particles are now sorted below the green sprite, whose order was left as it was.
    ps->sortingOrder = -3;
    EXPECT_TRUE(Near(PixelAt(Capture(), {1, 1}), kGreen));
}

TEST_F(WorldDrawingTest, RenderersOutOfViewAreSkipped) {
    MakeSprite("Seen", {0, 0, 0}, Color::red());
    MakeSprite("Far", {100, 0, 0}, Color::red());
    Capture();
    EXPECT_EQ(render->stats().renderersDrawn, 1);
    GameObject::Find("Seen")->SetLayer(5);
    // Clears the bit of layer 5 and leaves the others set. Seen is hidden by its layer and Far is
    // still out of view, so nothing is left to draw.
    camera->SetCullingMask(~(1 << 5));
    t.Step();
    EXPECT_EQ(render->stats().renderersDrawn, 0);
}

}  // namespace
