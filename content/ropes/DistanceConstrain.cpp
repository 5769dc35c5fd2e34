/*
 * Limits the stretch between neighbouring particles by pulling the later one back towards the
 * earlier one.
 */
#include "content/ropes/DistanceConstrain.h"

#include "content/ropes/Particle.h"

namespace QuorbelRope {

void DistanceConstrain::Apply(const std::vector<std::unique_ptr<Particle>>& particles, float) {
    // Going down the chain, each particle is measured from a neighbour already corrected in this
    // pass. With a distance of 1, particles at 0 and 3 end at 0 and 1.
    for (const std::unique_ptr<Particle>& p : particles) {
        Particle* previous = p->Previous();
        if (!previous) continue;
        Vector2 away = p->Position() - previous->Position();
        if (away.sqrMagnitude() <= distanceSqr) continue;
        p->SetPosition(previous->Position() + away.normalized() * distance);
        p->SetVelocity({});
    }
}

}  // namespace QuorbelRope
