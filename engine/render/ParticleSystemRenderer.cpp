/*
 * Draws what a ParticleSystem last published, one quad for each particle. PrepareDraw copies the
 * system's sorting settings and has to run before the draw order is worked out. The other methods
 * read liveParticles(), which is already in world space, so no transform is applied here.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawContext.h"

namespace {
const std::shared_ptr<Sprite>& DefaultDisc() {
    // Built on the first call and then shared by the renderers that have no sprite.
    static std::shared_ptr<Sprite> disc = [] {
        FlatShapeDef def;
        def.kind = FlatShapeKind::Circle;
        def.width = def.height = 32;
        return Sprite::CreateShape(def, {0.5f, 0.5f}, 32);
    }();
    return disc;
}
}  // namespace

void ParticleSystemRenderer::Reflect(TypeBuilder<ParticleSystemRenderer>& b) {
    b.Base<Renderer>().Field("sprite", &ParticleSystemRenderer::sprite_);
}

ParticleSystem* ParticleSystemRenderer::System() const {
    if (!system_ || system_->IsDestroyed()) system_ = GetComponent<ParticleSystem>();
    return system_;
}

void ParticleSystemRenderer::PrepareDraw() {
    if (ParticleSystem* ps = System()) {
        if (sortingLayerName_ != ps->sortingLayerName) sortingLayerName_ = ps->sortingLayerName;
        sortingOrder_ = ps->sortingOrder;
    }
}

bool ParticleSystemRenderer::HasContent() const {
    ParticleSystem* ps = System();
    // A disabled system keeps its last published particles, so being enabled is checked as well.
    return ps && ps->isActiveAndEnabled() && !ps->liveParticles().empty();
}

Rect ParticleSystemRenderer::WorldBounds() const {
    ParticleSystem* ps = System();
    if (!ps || ps->liveParticles().empty()) return {};
    const auto& parts = ps->liveParticles();
    float x0 = parts[0].position.x, x1 = x0, y0 = parts[0].position.y, y1 = y0, size = 0;
    for (const auto& p : parts) {
        x0 = std::min(x0, p.position.x);
        x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y);
        y1 = std::max(y1, p.position.y);
        // The largest size pads the box on each side. That covers any rotation, as the corner of a
        // square lies only about 0.71 of its size from the centre.
        size = std::max(size, p.size);
    }
    return {x0 - size, y0 - size, x1 - x0 + 2 * size, y1 - y0 + 2 * size};
}

void ParticleSystemRenderer::Draw(WorldDrawContext& ctx) {
    ParticleSystem* ps = System();
    if (!ps) return;
    const Sprite& s = sprite_ ? *sprite_ : *DefaultDisc();
    Rect uv = s.uv();
    for (const auto& p : ps->liveParticles()) {
        float h = p.size * 0.5f;
        float r = p.rotation * Mathf::Deg2Rad;
        // Half-edge vectors of the rotated square, ay being ax turned a quarter counter-clockwise:
        // size 2 at 90 degrees gives ax (0, 1) and ay (-1, 0).
        Vector2 ax{std::cos(r) * h, std::sin(r) * h}, ay{-ax.y, ax.x};
        Vector2 c[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                        p.position - ax + ay};
        ctx.AddQuad(s.texture().get(), c, uv, Color32::From(p.color));
    }
}
