#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsValues2D.h"

class ElectricWallSegment;
class ParticleSystem;
class Prefab;

// A fence of posts (every ElectricWallSegment among its children, in hierarchy order) with an
// electric arc from each post to the next; a closed fence joins the last post back to the first.
// Every physics step each live arc hands the plain laser event to the first three receivers in
// it. Posts must lie outside killMask, or the arcs would hit them.
class ElectricWall : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> segmentPrefab;  // used while the fence is edited
    bool closed = false;
    LayerMask killMask;
    float killAreaSize = 0.1f;  // radius of the arcs' hit test
    std::vector<Ref<ParticleSystem>> bulletHitParticles;
    std::vector<Ref<ElectricWallSegment>> segments;
    std::array<RaycastHit2D, 3> hits{};

    // Turns post index between its neighbours and re-lays the arcs on both sides of it.
    void UpdateSegmentAt(int index);
    int SegmentCount() const { return static_cast<int>(segments.size()); }

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(TypeBuilder<ElectricWall>& b);

private:
    // The arc from post index to the next one.
    void LayArc(int index);
    ElectricWallSegment* At(int index) const;
};
