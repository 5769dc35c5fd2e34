/*
 * Copies the particles' positions into a line renderer on each Update, in list order, with z at 0.
 */
#include "content/ropes/DynamicRopeLineRenderer.h"

#include "content/ropes/DynamicRope.h"
#include "engine/data/Reflect.h"
#include "engine/render/LineRenderer.h"

namespace QuorbelRope {

void DynamicRopeLineRenderer::Update() {
    if (!lineRenderer || !rope) return;
    const auto& particles = rope->Particles();
    // The count is set afresh on each Update, before any point is written, since the rope's
    // particle list can change length between frames.
    lineRenderer->SetPositionCount(static_cast<int>(particles.size()));
    for (size_t k = 0; k < particles.size(); ++k) {
        Vector2 at = particles[k]->Position();
        lineRenderer->SetPosition(static_cast<int>(k), {at.x, at.y, 0});
    }
}

void DynamicRopeLineRenderer::Reflect(TypeBuilder<DynamicRopeLineRenderer>& b) {
    b.Field("lineRenderer", &DynamicRopeLineRenderer::lineRenderer)
        .Field("rope", &DynamicRopeLineRenderer::rope);
}

}  // namespace QuorbelRope
