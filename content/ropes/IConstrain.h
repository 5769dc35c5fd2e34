#pragma once
#include <memory>
#include <vector>

namespace QuorbelRope {

class Particle;

// A rule the rope applies to its particles after every sub-step.
class IConstrain {
public:
    virtual ~IConstrain() = default;
    // time: the sub-step's length.
    virtual void Apply(const std::vector<std::unique_ptr<Particle>>& particles, float time) = 0;
};

}  // namespace QuorbelRope
