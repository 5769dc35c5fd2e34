#include <fstream>

#include "engine/core/BuildPaths.h"
#include "engine/data/Resources.h"
#include "engine/render/FlatShape.h"
#include "engine/render/Font.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace {

class SpriteAssetTest : public RenderTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        std::string file = (t.dataDir() / name).string();
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(SpriteAssetTest, FlatShapesCoverWhatTheyDescribe) {
    struct Case {
        const char* name;
        FlatShapeKind kind;
        Vector2 inside, outside;  // pixels from the bottom left of a 100 x 50 picture
    };
    const Case cases[] = {
        {"rectangle", FlatShapeKind::Rectangle, {1, 1}, {-1, 25}},
        {"rounded rectangle", FlatShapeKind::RoundedRectangle, {50, 2}, {1, 1}},
        {"circle (an ellipse in a wide box)", FlatShapeKind::Circle, {95, 25}, {95, 45}},
        {"capsule", FlatShapeKind::Capsule, {25, 25}, {3, 3}},
        {"polygon", FlatShapeKind::Polygon, {50, 10}, {10, 40}},
    };
    for (const Case& c : cases) {
        FlatShapeDef def;
        def.kind = c.kind;
        def.width = 100;
        def.height = 50;
        def.cornerRadius = 20;
        def.points = {{0, 0}, {100, 0}, {50, 50}};
        auto tex = def.Rasterize();
        auto alpha = [&](Vector2 p) {
            return tex->GetPixel(static_cast<int>(p.x), 49 - static_cast<int>(p.y)).a;
        };
        EXPECT_EQ(alpha(c.inside), 255) << c.name;
        EXPECT_EQ(alpha(c.outside), 0) << c.name;
    }
}

TEST_F(SpriteAssetTest, SpriteFilesLoadShapesAndPicturesAndReportWhatIsWrong) {
    auto circle =
        Sprite::LoadFile(Write("ball.json", R"({"shape": "circle", "width": 64, "height": 32,
        "pixelsPerUnit": 32, "pivot": [0, 0]})"));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->size(), (Vector2{2, 1}));
    EXPECT_EQ(circle->pivot(), (Vector2{0, 0}));
    auto button = Sprite::LoadFile(
        Write("button.json", R"({"shape": "roundedRectangle", "cornerRadius": 10})"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->border().left, 10);  // rounded corners slice by their radius

    struct Bad {
        const char* file;
        const char* text;
        const char* logged;
    };
    const Bad bad[] = {
        {"a.json", R"({"shape": "star"})", "a.json at /shape: unknown shape \"star\""},
        {"b.json", R"({"shape": "rectangle", "width": -3})", "b.json at /width"},
        {"c.json", R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})", "c.json at /points"},
        {"d.json", R"({"pivot": [0.5, 0.5]})", "needs \"image\" or \"shape\""},
        {"e.json", "{not json", "is not a JSON object"},
        {"f.png", "not a png", "is not a readable PNG image"},
        {"g.json", R"({"image": "missing.png"})", "Can't open image"},
    };
    for (const Bad& b : bad) {
        t.logs().Clear();
        EXPECT_FALSE(Sprite::LoadFile(Write(b.file, b.text))) << b.file;
        EXPECT_TRUE(t.logs().Contains(LogLevel::Error, b.logged)) << t.logs().Dump();
    }
    // A wrong value keeps its default and the sprite still loads.
    t.logs().Clear();
    auto lenient =
        Sprite::LoadFile(Write("h.json", R"({"shape": "circle", "pixelsPerUnit": "many"})"));
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->pixelsPerUnit(), 100);
    EXPECT_TRUE(t.logs().Contains(LogLevel::Error, "h.json at /pixelsPerUnit"));
}

TEST_F(SpriteAssetTest, ResourcesLoadSpritesTexturesAndFonts) {
    auto circle = Resources::Load<Sprite>("Sprites/Sample/circle");
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->isShape());
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/Sample/circle"), circle);
    auto checker = Resources::Load<Sprite>("Sprites/Sample/checker");
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->rect().width, 32);
    EXPECT_TRUE(Resources::Load<Texture2D>("Sprites/Sample/checker"));
    EXPECT_TRUE(Resources::Load<Font>("Fonts/DejaVuSans"));
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Sample/nothing"));
}

TEST_F(SpriteAssetTest, TexturesDecodePngOnlyAndKeepTheirPixelsOtherwise) {
    Texture2D tex(2, 2, {1, 2, 3, 4});
    EXPECT_FALSE(tex.LoadImage({'G', 'I', 'F', '8', '9', 'a'}));
    EXPECT_FALSE(tex.LoadImage({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
    std::ifstream in(std::string(DefaultAssetsDir()) + "/Resources/Sprites/Sample/checker.png",
                     std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    EXPECT_TRUE(tex.LoadImage(png));
    EXPECT_EQ(tex.width(), 32);
}

}  // namespace
