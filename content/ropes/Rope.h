#pragma once
#include <memory>
#include <vector>

#include "content/ropes/LineOverflowMode.h"
#include "content/ropes/SegmentSelectionMode.h"
#include "engine/core/Core.h"

class Joint2D;
class Prefab;
class Rigidbody2D;

// A chain of segment objects, the rope object's direct children in order, each with a body, a
// sprite and a hinge joint to the segment before it (the first one's to the world or to an
// outside body). The chain is laid out by tools/lay_rope.py from the settings below; at run time
// the rope indexes its segments, hooks its ends into ragdolls and lets projectiles cut it.
class Rope : public MonoBehaviour {
public:
    // Settings of the tool that lays the chain.
    std::vector<std::shared_ptr<Prefab>> SegmentsPrefabs;
    SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
    LineOverflowMode OverflowMode = LineOverflowMode::Round;
    bool useBendLimit = true;
    int bendLimit = 45;  // degrees either way
    bool HangFirstSegment = false;
    Vector2 FirstSegmentConnectionAnchor;
    bool HangLastSegment = false;
    Vector2 LastSegmentConnectionAnchor;
    bool BreakableJoints = false;
    float BreakForce = 100;
    float overlapFactor = -0.23f;  // spacing of the links relative to their length, minus one
    std::vector<Vector3> nodes{{-3, 0, 0}, {3, 0, 0}};
    bool WithPhysics = true;
    bool RopeWithCollider = false;

    std::vector<Ref<Transform>> ropeSegments;
    // Joints of the segments tied to bodies outside the rope.
    std::vector<Ref<Joint2D>> objectAnchors;
    // The bodies that have cut this rope; each cuts it once.
    std::vector<Ref<Transform>> cutBy;
    bool fadingOutRope = false;

    // Cuts the chain above segment (the transform of the collider met) and pushes the two ends
    // apart along the cutter's velocity. Callers find the rope on the parent of that collider.
    void CutRopeOnSegment(Transform* segment, Rigidbody2D* cutter);

    void Awake() override;

    static void Reflect(TypeBuilder<Rope>& b);

private:
    void HookRagdolls(Transform* end);
    static void Push(Transform* segment, Vector2 velocity);
};
