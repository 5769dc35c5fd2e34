#pragma once
#include <vector>

#include "engine/core/Core.h"

class LineRenderer;

// Draws a chain of jointed objects as one line: a point at the object of every joint on its own
// object or its children, in hierarchy order (an object with two joints gives two points).
class RopeLineRenderer : public MonoBehaviour {
public:
    Ref<LineRenderer> lineRenderer;
    std::vector<Ref<Transform>> points;

    void Awake() override;
    void Update() override;

    static void Reflect(TypeBuilder<RopeLineRenderer>& b);

private:
    void Rebuild();
};
