/*
 * Sizes a barrier sprite and adjusts two particle systems to a given height. UpdateSize handles
 * the barrier and the slide particles, SetSize the lifetime of the trail particles, and both store
 * the height in size. StartParticles and StopParticles act on both systems, and a missing part is
 * skipped.
 */
#include "content/props/GravityFieldAnimation.h"

#include <algorithm>

#include "engine/data/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void GravityFieldAnimation::Awake() {
    // Calls SetBarrierHeight directly because UpdateSize would return at once for a height equal
    // to size.
    SetBarrierHeight(size);
}

void GravityFieldAnimation::SetBarrierHeight(float height) {
    if (!barierSpriteRenderer) return;
    // The width is read before the draw mode changes and written back, so just the height differs.
    const Vector2 s = barierSpriteRenderer->size();
    if (barierSpriteRenderer->drawMode() == SpriteDrawMode::Simple)
        barierSpriteRenderer->SetDrawMode(SpriteDrawMode::Sliced);
    barierSpriteRenderer->SetSize({s.x, height});
}

void GravityFieldAnimation::SetSize(float s) {
    size = s;
    if (energyTrailParticle) energyTrailParticle->main.startLifetime = s * 0.5f;
}

void GravityFieldAnimation::UpdateSize(float s) {
    if (s == size) return;
    size = s;
    SetBarrierHeight(s);
    if (energySlideParticle && energySlideParticle->main.startSpeed != 0)
        energySlideParticle->main.startLifetime =
            std::max(0.0f, s / energySlideParticle->main.startSpeed - 0.1f);
}

void GravityFieldAnimation::StartParticles() {
    if (energySlideParticle) energySlideParticle->Play();
    if (energyTrailParticle) energyTrailParticle->Play();
}

void GravityFieldAnimation::StopParticles() {
    for (ParticleSystem* p : {energySlideParticle.get(), energyTrailParticle.get()}) {
        if (!p) continue;
        p->Stop();
        // Stop is followed by Clear so that particles already in flight vanish too.
        p->Clear();
    }
}

void GravityFieldAnimation::Reflect(TypeBuilder<GravityFieldAnimation>& b) {
    b.Field("size", &GravityFieldAnimation::size)
        .Field("barierSpriteRenderer", &GravityFieldAnimation::barierSpriteRenderer)
        .Field("energySlideParticle", &GravityFieldAnimation::energySlideParticle)
        .Field("energyTrailParticle", &GravityFieldAnimation::energyTrailParticle)
        .Field("speed", &GravityFieldAnimation::speed)
        .Field("min", &GravityFieldAnimation::min)
        .Field("max", &GravityFieldAnimation::max)
        .Method("SetSize", &GravityFieldAnimation::SetSize)
        .Method("UpdateSize", &GravityFieldAnimation::UpdateSize)
        .Method("StartParticles", &GravityFieldAnimation::StartParticles)
        .Method("StopParticles", &GravityFieldAnimation::StopParticles);
}
