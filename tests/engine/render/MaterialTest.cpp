// Materials of named values: shared until a renderer asks for its own, and the lightning shader
// sprites draw with them.
#include "engine/data/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteShaders.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace {

// Each call makes a separate material, so tests can compare pointers to tell sharing from copying.
std::shared_ptr<Material> Lightning(float scale) {
    auto m = ScriptableObject::CreateInstance<Material>();
    m->shader = "Lightning";
    m->SetFloat("_scale", scale);
    m->SetFloat("_timeOffset", 0);
    return m;
}

class MaterialTest : public RenderTest {};

TEST_F(MaterialTest, ARendererGetsACopyOfItsOwnOnFirstUse) {
    auto shared = Lightning(2);
    SpriteRenderer* a = MakeSprite("A", {}, Color::white());
    SpriteRenderer* b = MakeSprite("B", {}, Color::white());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    const std::shared_ptr<Material>& own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the same copy every time after";
    // After the first use the copy takes the shared one's place in this renderer, so both getters
    // agree.
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(own->shader, "Lightning");
    // Changing the copy must not reach the shared material, which keeps its scale of 2.
    own->SetFloat("_scale", 7);
    EXPECT_FLOAT_EQ(shared->GetFloat("_scale"), 2);
    EXPECT_EQ(b->sharedMaterial(), shared) << "the other renderer still shares";

    // Handing it a shared material again gives the next use a fresh copy of that one.
    a->SetSharedMaterial(shared);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_scale"), 2);

    SpriteRenderer* bare = MakeSprite("Bare", {}, Color::white());
    // Without a shared material to copy, the renderer still hands out a material, with no values
    // set.
    ASSERT_NE(bare->material(), nullptr);
    EXPECT_TRUE(bare->material()->floats.empty());
}

TEST_F(MaterialTest, LightningKinksFollowTheScaleAndKeepTheirEnds) {
    Rect area{-2, -0.3f, 4, 0.6f};
    Vector2 pts[SpriteShaders::kMaxKinks + 1];
    int count = 0;
    SpriteShaders::LightningPoints(area, 4, 1.0f, 0, 0.2f, pts, count);
    // Width 4 at a spacing of at most 0.3 needs 14 stretches, hence 15 points.
    EXPECT_EQ(count, 15) << "a kink every 0.3 units";
    // The area runs from y = -0.3 to 0.3, so its midline is y = 0. Both ends are pinned there
    // while the inner points may stray by up to 0.2.
    EXPECT_EQ(pts[0], (Vector2{-2, 0}));
    EXPECT_EQ(pts[count - 1], (Vector2{2, 0}));
    bool bent = false;
    for (int i = 1; i < count - 1; ++i) {
        EXPECT_LE(std::fabs(pts[i].y), 0.2f + 1e-6f);
        bent = bent || pts[i].y != 0;
    }
    EXPECT_TRUE(bent);

    Vector2 again[SpriteShaders::kMaxKinks + 1];
    int sameCount = 0;
    // In twelfths of a second, 1.0 is 12 and 1.05 is 12.6, the same step; 1.1 is 13.2, the next
    // one, so the shape must change.
    SpriteShaders::LightningPoints(area, 4, 1.05f, 0, 0.2f, again, sameCount);
    EXPECT_EQ(again[3], pts[3]) << "within one twelfth of a second the bolt holds its shape";
    SpriteShaders::LightningPoints(area, 4, 1.1f, 0, 0.2f, again, sameCount);
    bool moved = false;
    for (int i = 1; i < count - 1; ++i) moved = moved || again[i] != pts[i];
    EXPECT_TRUE(moved);

    // Used as both scale and time. Whatever comes in, the count must stay within the caller's
    // array and leave at least one point between the ends.
    for (float odd : {0.0f, std::numeric_limits<float>::quiet_NaN(), 1e9f}) {
        SpriteShaders::LightningPoints(area, odd, odd, 0, 0.2f, again, sameCount);
        EXPECT_GE(sameCount, 3) << odd;
        EXPECT_LE(sameCount, SpriteShaders::kMaxKinks + 1) << odd;
    }
}

TEST_F(MaterialTest, ALightningSpriteDrawsABoltAcrossItsWidthInsteadOfItsQuad) {
    SpriteRenderer* arc = MakeSprite("Arc", {}, Color::blue());
    arc->SetDrawMode(SpriteDrawMode::Sliced);
    arc->SetSize({4, 0.6f});
    const FrameImage& plain = Capture();
    // The quad is 0.6 high, so y = 0.28 lies just inside its upper side at 0.3.
    EXPECT_TRUE(Near(PixelAt(plain, {0, 0.28f}), kBlue)) << "without a shader: the whole quad";

    arc->SetSharedMaterial(Lightning(4));
    // Kept by value because Capture returns a reference to the renderer's last image, and a second
    // capture follows.
    FrameImage first = Capture();
    // The ends sit on the midline; away from the band nothing is drawn.
    EXPECT_GT(PixelAt(first, {-1.95f, 0}).b, 150);
    EXPECT_GT(PixelAt(first, {1.95f, 0}).b, 150);
    // Both points are outside the sprite's area, one above its band and one beyond its right end
    // at x = 2.
    EXPECT_TRUE(Near(PixelAt(first, {0, 0.9f}), kBlack));
    EXPECT_TRUE(Near(PixelAt(first, {2.3f, 0}), kBlack));
    // The bolt holds its shape for a twelfth of a second, so a single frame could show the same
    // picture.
    t.Step(6);
    FrameImage later = Capture();
    EXPECT_NE(first.pixels, later.pixels) << "it crackles";
}

}  // namespace
