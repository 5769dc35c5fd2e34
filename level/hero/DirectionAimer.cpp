/*
 * Draws a two-point line from the aim transform's position to that position plus the aim times
 * lineLength. Awake settles the renderer and hides it, the aim's begin shows it and draws, each
 * update redraws, and the aim's end hides it again.
 */
#include "level/hero/DirectionAimer.h"

#include "engine/data/Reflect.h"
#include "engine/render/LineRenderer.h"

void DirectionAimer::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    if (!lineRenderer) {
        Log::Error("DirectionAimer on '" + gameObject()->name() + "' has no line renderer.");
        return;
    }
    if (!aimTransform) aimTransform = lineRenderer->transform();
    lineRenderer->SetEnabled(false);
}

void DirectionAimer::OnAimBegin(Vector3 point) {
    if (!lineRenderer) return;
    lineRenderer->SetEnabled(true);
    DrawLine(point);
}

void DirectionAimer::OnAimUpdate(Vector3 point) {
    DrawLine(point);
}

void DirectionAimer::OnAimEnd(Vector3) {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

void DirectionAimer::DrawLine(Vector3 aim) {
    if (!lineRenderer || !aimTransform) return;
    Vector3 start = aimTransform->position();
    // The aim is an offset, not a world point: from (2, 1, 0), an aim of (0.6, 0.8, 0) with
    // lineLength 5 ends the line at (5, 5, 0).
    lineRenderer->SetPositions({start, start + aim * lineLength});
}

void DirectionAimer::Reflect(TypeBuilder<DirectionAimer>& b) {
    b.Field("lineRenderer", &DirectionAimer::lineRenderer)
        .Field("lineLength", &DirectionAimer::lineLength)
        .Field("aimTransform", &DirectionAimer::aimTransform);
}
