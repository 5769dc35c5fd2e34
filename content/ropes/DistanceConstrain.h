#pragma once
#include "content/ropes/IConstrain.h"

namespace QuorbelRope {

// Keeps every particle within distance of the one before it, stopping it where it is pulled
// back.
class DistanceConstrain : public IConstrain {
public:
    float distance = 0;
    float distanceSqr = 0;

    explicit DistanceConstrain(float maxDistance)
        : distance(maxDistance), distanceSqr(maxDistance * maxDistance) {}

    void Apply(const std::vector<std::unique_ptr<Particle>>& particles, float time) override;
};

}  // namespace QuorbelRope
