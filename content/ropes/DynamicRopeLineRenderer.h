#pragma once
#include "engine/core/Core.h"

class LineRenderer;

namespace QuorbelRope {

class DynamicRope;

// Draws a particle rope as a line through its particles.
class DynamicRopeLineRenderer : public MonoBehaviour {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<DynamicRope> rope;

    void Update() override;

    static void Reflect(TypeBuilder<DynamicRopeLineRenderer>& b);
};

}  // namespace QuorbelRope
