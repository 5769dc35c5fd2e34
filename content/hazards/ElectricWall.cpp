/*
 * Collects the fence's posts once in Awake, lays an arc from each one to its successor, and then
 * sweeps the live arcs against killMask in every physics step. A post is known by its position in
 * segments: Awake hands it out as segmentIndex, and a post that has moved passes it back to
 * UpdateSegmentAt. The successor is taken modulo the count, so an open fence also gets an arc from
 * its last post to its first, and SetAsLastOnOpenPath is what keeps that one dark and harmless.
 */
#include "content/hazards/ElectricWall.h"

#include <cmath>

#include "content/hazards/ElectricWallSegment.h"
#include "content/hazards/LaserEffector.h"
#include "engine/data/Prefab.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/framework/ActiveChildren.h"
#include "foundation/framework/Vector2Extension.h"

namespace {
// A null post yields the origin, so the result of At can be passed in unchecked.
Vector2 PositionOf(const ElectricWallSegment* post) {
    return post ? Vector2(post->transform()->position()) : Vector2{};
}
}  // namespace

ElectricWallSegment* ElectricWall::At(int index) const {
    if (index < 0 || index >= SegmentCount()) return nullptr;
    return segments[static_cast<size_t>(index)].get();
}

void ElectricWall::Awake() {
    segments.clear();
    for (ElectricWallSegment* post : ActiveChildren::Of<ElectricWallSegment>(*this))
        segments.emplace_back(post);
    int n = SegmentCount();
    for (int i = 0; i < n; ++i) {
        At(i)->segmentIndex = i;
        LayArc(i);
    }
    if (!closed && n > 0) At(n - 1)->SetAsLastOnOpenPath();
}

void ElectricWall::LayArc(int index) {
    int n = SegmentCount();
    ElectricWallSegment* post = At(index);
    if (!post || n == 0) return;
    // With three posts, index 2 leads to (2 + 1) % 3 = 0. The shader values come second because
    // they are read from the width set here.
    post->UpdateElectricity(PositionOf(post), PositionOf(At((index + 1) % n)));
    post->UpdateShaderValues();
}

void ElectricWall::UpdateSegmentAt(int index) {
    int n = SegmentCount();
    ElectricWallSegment* post = At(index);
    if (!post) return;
    int previous = index == 0 ? n - 1 : index - 1;
    int next = (index + 1) % n;
    Vector2 at = PositionOf(post);
    // Both directions are unit vectors, so a near neighbour weighs no more than a far one.
    // Neighbours to the right and above give (1, 0) + (0, 1) = (1, 1), and the 90 degrees taken
    // off below turn the post's up axis, not its right axis, along that line.
    Vector2 bisector =
        (PositionOf(At(next)) - at).normalized() + (PositionOf(At(previous)) - at).normalized();
    post->transform()->SetEulerAngles({0, 0, Vector2Extension::GetRotation(bisector) - 90});
    // A moved post is the start of its own arc and the end of the previous one; no other arc
    // touches it.
    LayArc(index);
    LayArc(previous);
}

void ElectricWall::FixedUpdate() {
    int n = SegmentCount();
    for (int i = 0; i < n; ++i) {
        ElectricWallSegment* post = At(i);
        if (!post || !post->IsActive()) continue;
        Vector2 from = PositionOf(post);
        Vector2 towards = PositionOf(At((i + 1) % n)) - from;
        float distance = towards.magnitude();
        // Two posts on one spot have no arc between them to hit anything.
        if (distance <= 0) continue;
        // The zero check above makes this division valid. The buffer is shared by the arcs, so
        // only its first count entries belong to this cast.
        int count = Physics2D::CircleCastNonAlloc(from, killAreaSize, towards / distance, hits,
                                                  distance, killMask);
        for (int h = 0; h < count; ++h) {
            Collider2D* hit = hits[static_cast<size_t>(h)].collider;
            if (!hit) continue;
            if (auto* receiver = hit->GetComponentInParent<LaserEffector>())
                receiver->OnLaserEnter(false);
        }
    }
}

void ElectricWall::Reflect(TypeBuilder<ElectricWall>& b) {
    b.Field("segmentPrefab", &ElectricWall::segmentPrefab)
        .Field("closed", &ElectricWall::closed)
        .Field("killMask", &ElectricWall::killMask)
        .Field("killAreaSize", &ElectricWall::killAreaSize)
        .Field("bulletHitParticles", &ElectricWall::bulletHitParticles);
    b.Method("UpdateSegmentAt", &ElectricWall::UpdateSegmentAt);
}
