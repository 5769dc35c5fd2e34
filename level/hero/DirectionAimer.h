#pragma once
#include "engine/core/Core.h"
#include "level/input/IAimListener.h"

class LineRenderer;

// A straight aim line, shown while aiming: from the aim transform along the aim, lineLength
// times the aim's length (lineLength itself with the pointing input's unit aim).
class DirectionAimer : public MonoBehaviour, public IAimListener {
public:
    // The one on the same object when not set.
    Ref<LineRenderer> lineRenderer;
    float lineLength = 1;
    // The line's start; the line renderer's own transform when not set.
    Ref<Transform> aimTransform;

    void Awake() override;

    void OnAimBegin(Vector3 point) override;
    void OnAimUpdate(Vector3 point) override;
    void OnAimEnd(Vector3 point) override;

    static void Reflect(TypeBuilder<DirectionAimer>& b);

private:
    void DrawLine(Vector3 aim);
};
