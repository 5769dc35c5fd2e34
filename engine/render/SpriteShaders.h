#pragma once
#include "engine/core/MathTypes.h"
#include "engine/render/SpriteMask.h"

class Material;
class Sprite;
class WorldDrawContext;

// Sprites whose material names a shader are drawn by it instead of as plain quads.
//   "Lightning": two crackling bolts across the sprite's width, a wide soft one and a thin bright
//   core, drawn with the sprite's picture along each kink. They jump to a new shape twelve times
//   a second of game time. "_scale" (world units; the sprite's width is the usual value) sets
//   how many kinks they have, "_timeOffset" (seconds) keeps neighbouring bolts out of step.
class SpriteShaders {
public:
    // area: the sprite's rectangle in its object's space; m: that space to the world. False when
    // the material names no shader sprites know: the caller draws the sprite plainly.
    static bool Draw(const Material& material, const Sprite& sprite, Rect area, const Matrix2D& m,
                     Color color, SpriteMaskInteraction mask, WorldDrawContext& ctx);

    // The bolt's points across area at a time (seconds, offset already added): ends on the
    // midline, inner points jittered up and down by at most amplitude. Exposed for tests.
    static void LightningPoints(Rect area, float scale, float time, int strand, float amplitude,
                                Vector2* out, int& count);
    static constexpr int kMaxKinks = 64;
};
