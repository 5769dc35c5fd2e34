#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "level/hero/IThrowIndicator.h"

class Prefab;

// A row of shrinking dots along the path a throw will take, in closed form from the launch
// speed and gravity. The dots are made once, at creation, under the top-level object
// "TrajectoryPoints"; Show only moves them.
class ThrowTrajectory : public MonoBehaviour, public IThrowIndicator {
public:
    float trajectorySimulationTime = 1;
    float trajectorySimulationDelta = 0.05f;
    float firstPointScale = 0.6f;
    float lastPointScale = 0.4f;
    std::shared_ptr<Prefab> trajectoryPointPrefab;
    Ref<GameObject> trajectoryPointsParentObject;
    std::vector<Ref<GameObject>> points;

    static constexpr float MAX_OVERLAPPING_DISTANCE = 1.75f;

    void Awake() override;
    void Start() override;

    // Ignored while the component is disabled. Without dots, or for a mass of 0 or less, it
    // logs an error (once) and shows nothing.
    void Show(Vector3 originForce, Vector3 throwDirection, float force, float mass,
              float gravity) override;
    void Hide() override;
    // Within MAX_OVERLAPPING_DISTANCE of a dot, shown or not; false without dots.
    bool IsOverlapping(Vector3 point) override;

    static void Reflect(TypeBuilder<ThrowTrajectory>& b);

private:
    int DotCount() const;
    void SetDotsVisible(bool visible);

    bool reportedNoDots_ = false;
    bool reportedBadMass_ = false;
};
