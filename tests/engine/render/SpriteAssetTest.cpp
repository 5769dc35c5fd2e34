/*
 * Checks how sprites, textures and fonts are made from shape descriptions and files. The first two
 * tests rasterize FlatShapeDef values and read pixels back, first at chosen points and then over
 * whole pictures against the shape's own distance function. The others write small files into the
 * test's data directory or load shipped assets, then look at the result and at the captured log.
 * Rasterized pictures count rows from the top while shape coordinates start at the bottom left, so
 * the pixel tests flip y.
 */
#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/BuildPaths.h"
#include "engine/data/Resources.h"
#include "engine/render/FlatShape.h"
#include "engine/render/Font.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace {

class SpriteAssetTest : public RenderTest {
protected:
    // Returns the full path for the loader. The stream is a temporary, so it is flushed and closed
    // at the end of its statement and the file is complete before a caller opens it. Binary mode
    // keeps the bytes as given.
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
    // Each outside point lies just beyond the outline. For the rounded rectangle the corner circle
    // is centred on (20, 20), and (1, 1) is about 26.9 from it, more than the radius of 20. For
    // the ellipse, (95, 45) gives 0.9² + 0.8² = 1.45, above 1. The plain rectangle fills its
    // picture, so its outside point has to be at x = -1.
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
        // A triangle with its tip at the top. The fields are set for all the kinds alike, so a
        // case needs to name just its kind and two points.
        def.points = {{0, 0}, {100, 0}, {50, 50}};
        auto tex = def.Rasterize();
        auto alpha = [&](Vector2 p) {
            // Turns a height above the bottom into a row from the top: y = 2 becomes row 47. For x
            // = -1 the test relies on GetPixel giving alpha 0 outside the picture.
            return tex->GetPixel(static_cast<int>(p.x), 49 - static_cast<int>(p.y)).a;
        };
        EXPECT_EQ(alpha(c.inside), 255) << c.name;
        EXPECT_EQ(alpha(c.outside), 0) << c.name;
    }
}

// Whole blocks of pixels are filled or skipped at once; every pixel must still be what the
// shape's distance at its centre gives, whatever the size, the edge or the outline.
TEST_F(SpriteAssetTest, FlatShapesShadeEveryPixelByItsDistance) {
    struct Size {
        int width, height;
    };
    // The sizes run from a single pixel to an even square. 37 x 23 can't be divided into equal
    // square blocks larger than a pixel, so partly filled blocks at the borders are covered too.
    const Size sizes[] = {{1, 1}, {9, 17}, {37, 23}, {100, 50}, {64, 64}};
    const FlatShapeKind kinds[] = {FlatShapeKind::Rectangle, FlatShapeKind::RoundedRectangle,
                                   FlatShapeKind::Circle, FlatShapeKind::Capsule,
                                   FlatShapeKind::Polygon};
    for (Size size : sizes) {
        for (FlatShapeKind kind : kinds) {
            for (float outline : {0.0f, 3.0f}) {
                FlatShapeDef def;
                def.kind = kind;
                def.width = size.width;
                def.height = size.height;
                def.cornerRadius = 6;
                def.outlineWidth = outline;
                def.color = {0.9f, 0.4f, 0.2f, 0.8f};
                def.outlineColor = {0.1f, 0.1f, 0.3f, 1.0f};
                float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
                // The polygon scales with the picture, so it touches the borders at each size and
                // has slanted edges.
                def.points = {{0, 0}, {w, h * 0.3f}, {w * 0.6f, h}, {w * 0.2f, h * 0.7f}};
                auto tex = def.Rasterize();
                Color32 fill = Color32::From(def.color), edge = Color32::From(def.outlineColor);
                int wrong = 0;
                for (int y = 0; y < size.height; ++y) {
                    for (int x = 0; x < size.width; ++x) {
                        // Distance is negative inside the shape and is taken at the pixel's
                        // centre. In a picture 23 high, row 0 is at y = 22.5.
                        float d = def.Distance({x + 0.5f, (size.height - 1 - y) + 0.5f});
                        // The edge fades over one pixel inwards: a distance of -0.25 gives a
                        // quarter of the coverage, and a centre on or outside the edge gives none.
                        float cover = std::clamp(-d, 0.0f, 1.0f);
                        Color32 want{0, 0, 0, 0};
                        if (cover > 0) {
                            // The share of the fill colour against the outline. With an outline of
                            // 3, a distance of -3.4 gives 0.4 fill, anything from -3 outwards is
                            // pure outline, and from -4 inwards it is pure fill.
                            float inner = std::clamp(-(d + outline), 0.0f, 1.0f);
                            auto mix = [&](uint8_t a, uint8_t b) {
                                return static_cast<uint8_t>(std::lround(b + (a - b) * inner));
                            };
                            want = outline > 0 ? Color32{mix(fill.r, edge.r), mix(fill.g, edge.g),
                                                         mix(fill.b, edge.b), mix(fill.a, edge.a)}
                                               : fill;
                            // Coverage scales alpha alone, and the colour channels stay
                            // unmultiplied. The mixed alpha is already rounded here, so the order
                            // of the two roundings is part of the expected value.
                            want.a = static_cast<uint8_t>(std::lround(want.a * cover));
                        }
                        Color32 got = tex->GetPixel(x, y);
                        // Counts differing pixels, so that a bad picture gives one failure with
                        // its size and outline and not one for each pixel.
                        wrong += got.r != want.r || got.g != want.g || got.b != want.b ||
                                 got.a != want.a;
                    }
                }
                EXPECT_EQ(wrong, 0) << static_cast<int>(kind) << " " << size.width << "x"
                                    << size.height << " outline " << outline;
            }
        }
    }
}

TEST_F(SpriteAssetTest, SpriteFilesLoadShapesAndPicturesAndReportWhatIsWrong) {
    auto circle =
        Sprite::LoadFile(Write("ball.json", R"({"shape": "circle", "width": 64, "height": 32,
        "pixelsPerUnit": 32, "pivot": [0, 0]})"));
    ASSERT_TRUE(circle);
    // 64 x 32 pixels at 32 pixels per unit are 2 x 1 units.
    EXPECT_EQ(circle->size(), (Vector2{2, 1}));
    EXPECT_EQ(circle->pivot(), (Vector2{0, 0}));
    auto button = Sprite::LoadFile(
        Write("button.json", R"({"shape": "roundedRectangle", "cornerRadius": 10})"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->border().left, 10);  // rounded corners slice by their radius

    struct Bad {
        const char* file;
        const char* text;
        // A part of the message that has to be logged; for wrong values it holds the file name and
        // the path of the field inside the JSON.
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
        // Without this, a message left by an earlier case could satisfy the check below.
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
    // A repeated request for the same path has to give the sprite already loaded.
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/Sample/circle"), circle);
    auto checker = Resources::Load<Sprite>("Sprites/Sample/checker");
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->rect().width, 32);
    // The same path, without an extension, serves as a sprite or as a plain texture; the requested
    // type decides.
    EXPECT_TRUE(Resources::Load<Texture2D>("Sprites/Sample/checker"));
    EXPECT_TRUE(Resources::Load<Font>("Fonts/DejaVuSans"));
    EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Sample/nothing"));
}

TEST_F(SpriteAssetTest, TexturesDecodePngOnlyAndKeepTheirPixelsOtherwise) {
    Texture2D tex(2, 2, {1, 2, 3, 4});
    EXPECT_FALSE(tex.LoadImage({'G', 'I', 'F', '8', '9', 'a'}));
    // The signature is right but no complete chunk follows, so decoding fails later than for the
    // GIF header. The old size and pixels have to survive that as well.
    EXPECT_FALSE(tex.LoadImage({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
    std::ifstream in(std::string(DefaultAssetsDir()) + "/Resources/Sprites/Sample/checker.png",
                     std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. The stream
    // buffer iterators read raw bytes and skip no whitespace.
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    EXPECT_TRUE(tex.LoadImage(png));
    EXPECT_EQ(tex.width(), 32);
}

}  // namespace
