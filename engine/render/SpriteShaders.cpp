/*
 * Draws sprites whose material asks for the "Lightning" shader as two jagged strips built from
 * quads. For each strip, LightningPoints computes a row of jittered points in the sprite's own
 * space, and DrawStrand widens them into joined quads and moves these to the world. The jitter is
 * a pure hash of frame, point and strand, so no state is kept between draws and equal inputs give
 * the same shape.
 */
#include "engine/render/SpriteShaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawContext.h"

namespace {
constexpr float kFramesPerSecond = 12;
// World units of bolt between two kinks.
constexpr float kKinkLength = 0.3f;

// A well-mixed number in [0, 1) for three small integers.
float Hash01(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Only 24 bits are kept because a float holds those exactly; more could round up to 1 and
    // leave the range.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

void DrawStrand(const Vector2* pts, int count, float halfWidth, const Sprite& sprite,
                const Matrix2D& m, Color32 color, SpriteMaskInteraction mask,
                WorldDrawContext& ctx) {
    // Mitred corners in the sprite's own space keep the kinks joined.
    Vector2 left[SpriteShaders::kMaxKinks + 1];
    for (int i = 0; i < count; ++i) {
        // The clamped indices stay inside the array at both ends. There the incoming and outgoing
        // directions are the same segment, so the strip is cut off square.
        Vector2 in = (pts[std::max(i, 1)] - pts[std::max(i, 1) - 1]).normalized();
        Vector2 out =
            (pts[std::min(i + 1, count - 1)] - pts[std::min(i + 1, count - 1) - 1]).normalized();
        if (i == 0) in = out;
        if (i == count - 1) out = in;
        left[i] = LineRenderer::MitreOffset(in, out, halfWidth);
    }
    for (int i = 0; i + 1 < count; ++i) {
        Vector2 corners[4] = {
            m.MultiplyPoint(pts[i] - left[i]), m.MultiplyPoint(pts[i + 1] - left[i + 1]),
            m.MultiplyPoint(pts[i + 1] + left[i + 1]), m.MultiplyPoint(pts[i] + left[i])};
        ctx.AddQuad(sprite.texture().get(), corners, sprite.uv(), color, mask);
    }
}
}  // namespace

void SpriteShaders::LightningPoints(Rect area, float scale, float time, int strand, float amplitude,
                                    Vector2* out, int& count) {
    float span = std::isfinite(scale) ? std::fabs(scale) : 0;
    // A scale of 2 gives ceil(6.67) = 7 segments. The upper clamp means out must have room for
    // kMaxKinks + 1 points.
    int kinks = std::clamp(static_cast<int>(std::ceil(span / kKinkLength)), 2, kMaxKinks);
    float frame = std::isfinite(time) ? std::floor(time * kFramesPerSecond) : 0;
    // The frame number changes only twelve times a second, which holds the shape in between. Going
    // through int64_t lets a negative frame wrap to a valid key; casting a negative float straight
    // to unsigned is undefined.
    auto frameKey = static_cast<uint32_t>(static_cast<int64_t>(frame));
    float midY = area.y + area.height * 0.5f;
    for (int i = 0; i <= kinks; ++i) {
        float x = area.x + area.width * static_cast<float>(i) / static_cast<float>(kinks);
        float y = midY;
        if (i > 0 && i < kinks) {
            float r = Hash01(frameKey, static_cast<uint32_t>(i), static_cast<uint32_t>(strand));
            // Maps r from [0, 1) to an offset from -amplitude up to amplitude.
            y += amplitude * (2 * r - 1);
        }
        out[i] = {x, y};
    }
    count = kinks + 1;
}

bool SpriteShaders::Draw(const Material& material, const Sprite& sprite, Rect area,
                         const Matrix2D& m, Color color, SpriteMaskInteraction mask,
                         WorldDrawContext& ctx) {
    if (material.shader != "Lightning") return false;
    float scale = material.HasFloat("_scale") ? material.GetFloat("_scale") : area.width;
    float time = Time::time() + material.GetFloat("_timeOffset");
    Vector2 pts[kMaxKinks + 1];
    int count = 0;

    Color glow = color;
    glow.a *= 0.45f;
    LightningPoints(area, scale, time, 0, area.height * 0.3f, pts, count);
    DrawStrand(pts, count, area.height * 0.5f, sprite, m, Color32::From(glow), mask, ctx);

    Color core = Color::Lerp(color, Color::white(), 0.6f);
    // Strand 1 instead of 0 changes the hash, so the core kinks differently from the glow in the
    // same frame.
    LightningPoints(area, scale, time, 1, area.height * 0.35f, pts, count);
    DrawStrand(pts, count, area.height * 0.16f, sprite, m, Color32::From(core), mask, ctx);
    return true;
}
