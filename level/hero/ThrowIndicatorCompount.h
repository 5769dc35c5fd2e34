#pragma once
#include <vector>

#include "foundation/framework/TrackedPtr.h"
#include "level/hero/IThrowIndicator.h"

// Several previews as one: Show and Hide reach each in order; a point overlaps when any says so.
class ThrowIndicatorCompount : public IThrowIndicator {
public:
    ThrowIndicatorCompount() = default;
    explicit ThrowIndicatorCompount(const std::vector<IThrowIndicator*>& indicators);

    std::vector<TrackedPtr<IThrowIndicator>> indicators;

    void Show(Vector3 originForce, Vector3 throwDirection, float force, float mass,
              float gravity) override;
    void Hide() override;
    bool IsOverlapping(Vector3 point) override;
};
