/*
 * Runs a laid-out chain of segments in play. Awake indexes the child segments, records the joints
 * that tie them to outside bodies, shows the pins and hands the end hinges to any ragdolls they
 * hold. CutRopeOnSegment relies on that index: it finds the segment, pushes it and the one before
 * it, and removes one hinge.
 */
#include "content/ropes/Rope.h"

#include "content/ragdoll/Ragdoll2D.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// A cut pushes each end with a fifth of the cutter's velocity.
constexpr float kPushShare = 1.0f / 5;

void ShowPin(Transform* segment, const char* pin) {
    if (!segment) return;
    if (Transform* picture = segment->Find(pin)) picture->gameObject()->SetActive(true);
}
}  // namespace

void Rope::Awake() {
    ropeSegments.clear();
    objectAnchors.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        ropeSegments.emplace_back(transform()->GetChild(i));

    for (const Ref<Transform>& segment : ropeSegments) {
        for (Joint2D* joint : segment->gameObject()->GetComponents<Joint2D>()) {
            Rigidbody2D* other = joint->connectedBody();
            // A joint without a connected body is tied to the world and is not recorded; one to a
            // sibling segment is an ordinary link.
            if (other && other->transform()->parent() != transform())
                objectAnchors.emplace_back(joint);
        }
    }

    Transform* first = ropeSegments.empty() ? nullptr : ropeSegments.front().get();
    Transform* last = ropeSegments.empty() ? nullptr : ropeSegments.back().get();
    if (HangFirstSegment) ShowPin(first, "FirstPin");
    if (HangLastSegment) ShowPin(last, "LastPin");

    // A one-link rope would hand the same joint over twice.
    if (ropeSegments.size() >= 2) {
        HookRagdolls(first);
        HookRagdolls(last);
    }
}

void Rope::HookRagdolls(Transform* end) {
    if (!end) return;
    for (HingeJoint2D* hinge : end->gameObject()->GetComponents<HingeJoint2D>()) {
        Rigidbody2D* other = hinge->connectedBody();
        if (!other) continue;
        if (auto* ragdoll = other->GetComponent<Ragdoll2D>()) ragdoll->AddJointFromOutside(hinge);
    }
}

// Does nothing when this cutter has already cut the rope or when the segment is not in the index.
// The cutter is recorded after a segment matches, so a miss does not use up its one cut.
void Rope::CutRopeOnSegment(Transform* segment, Rigidbody2D* cutter) {
    if (!segment || !cutter) {
        Log::Error("Rope.CutRopeOnSegment on '" + name() + "' needs a segment and a cutter.");
        return;
    }
    Transform* by = cutter->transform();
    for (const Ref<Transform>& earlier : cutBy) {
        if (earlier.get() == by) return;
    }
    for (int i = static_cast<int>(ropeSegments.size()) - 1; i >= 0; --i) {
        if (ropeSegments[static_cast<size_t>(i)].get() != segment) continue;
        Vector2 velocity = cutter->velocity();
        // The first segment has none before it, so it alone is pushed.
        if (i > 0) Push(ropeSegments[static_cast<size_t>(i - 1)].get(), velocity);
        Push(segment, velocity);
        // The first hinge still standing: a second cut in the same frame finds the next one.
        for (HingeJoint2D* hinge : segment->gameObject()->GetComponents<HingeJoint2D>()) {
            if (hinge->IsDestroyRequested()) continue;
            // Disabling comes first because a hinge marked for destruction can still turn up among
            // the components, as the check above shows.
            hinge->SetEnabled(false);
            Object::Destroy(hinge);
            break;
        }
        cutBy.emplace_back(by);
        return;
    }
}

// A cutter moving at (10, 0) gives an impulse of (2, 0) and an angular velocity of -1; one moving
// left gives +1. The spin is set, not added, so it replaces whatever the segment had. A segment
// without a body is skipped.
void Rope::Push(Transform* segment, Vector2 velocity) {
    auto* body = segment ? segment->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    body->AddForce(velocity * kPushShare, ForceMode2D::Impulse);
    body->SetAngularVelocity(velocity.x >= 0 ? -1.0f : 1.0f);
}

void Rope::Reflect(TypeBuilder<Rope>& b) {
    b.Field("SegmentsPrefabs", &Rope::SegmentsPrefabs)
        .Field("SegmentsMode", &Rope::SegmentsMode)
        .Field("OverflowMode", &Rope::OverflowMode)
        .Field("useBendLimit", &Rope::useBendLimit)
        .Field("bendLimit", &Rope::bendLimit)
        .Field("HangFirstSegment", &Rope::HangFirstSegment)
        .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
        .Field("HangLastSegment", &Rope::HangLastSegment)
        .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
        .Field("BreakableJoints", &Rope::BreakableJoints)
        .Field("BreakForce", &Rope::BreakForce)
        .Field("overlapFactor", &Rope::overlapFactor)
        .Field("nodes", &Rope::nodes)
        .Field("WithPhysics", &Rope::WithPhysics)
        .Field("RopeWithCollider", &Rope::RopeWithCollider);
}
