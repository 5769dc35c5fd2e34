/*
 * Keeps a list of joint transforms and writes their positions to a line renderer on each Update.
 * Rebuild gathers both the renderer and the points, so it runs again whenever either is lacking.
 */
#include "content/ropes/RopeLineRenderer.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/LineRenderer.h"
#include "foundation/framework/ActiveChildren.h"

void RopeLineRenderer::Awake() {
    Rebuild();
}

void RopeLineRenderer::Rebuild() {
    lineRenderer = GetComponent<LineRenderer>();
    points.clear();
    for (Joint2D* joint : ActiveChildren::Of<Joint2D>(*this))
        points.emplace_back(joint->transform());
    if (lineRenderer) lineRenderer->SetPositionCount(static_cast<int>(points.size()));
}

void RopeLineRenderer::Update() {
    // Only the loss of the first point triggers a rebuild; a later one that goes leaves its slot
    // in place, so the other points keep their indices.
    if (!lineRenderer || points.empty() || !points.front()) Rebuild();
    if (!lineRenderer) return;
    for (size_t k = 0; k < points.size(); ++k) {
        // A point whose object went keeps its last place.
        if (points[k]) lineRenderer->SetPosition(static_cast<int>(k), points[k]->position());
    }
}

void RopeLineRenderer::Reflect(TypeBuilder<RopeLineRenderer>& b) {
    b.Field("lineRenderer", &RopeLineRenderer::lineRenderer);
}
