/*
 * Draws a throw's path by placing a fixed set of dots along a parabola. Awake decides how many
 * dots there are and builds them under one holder, and showing or hiding the path just switches
 * that holder. Show works out the launch velocity once and then steps time from dot to dot.
 * IsOverlapping reads the positions the last Show left behind.
 */
#include "level/hero/ThrowTrajectory.h"

#include <cmath>

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Physics2D.h"

namespace {
// More dots than this is a content mistake (a tiny step), not a preview.
constexpr float kMaxDots = 10000;
}  // namespace

int ThrowTrajectory::DotCount() const {
    float n = trajectorySimulationTime / trajectorySimulationDelta;
    // A time of 1 and a step of 0.05 give 20 dots. The negated test also turns away NaN, as from 0
    // / 0, and a zero step with a positive time gives infinity, which the upper limit stops before
    // the cast.
    if (!(n >= 1) || n > kMaxDots) return 0;
    return static_cast<int>(n);
}

void ThrowTrajectory::Awake() {
    GameObject* holder = GameObject::Create("TrajectoryPoints");
    trajectoryPointsParentObject = holder;
    int n = DotCount();
    if (n == 0) {
        Log::Error("ThrowTrajectory on '" + gameObject()->name() +
                   "': the simulation time must be at least one step; it shows no dots.");
        reportedNoDots_ = true;
    } else if (!trajectoryPointPrefab) {
        Log::Error("ThrowTrajectory on '" + gameObject()->name() + "' has no dot template.");
        reportedNoDots_ = true;
    } else {
        points.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            GameObject* dot = Instantiate(*trajectoryPointPrefab, holder->transform());
            if (!dot) break;
            // Shrinks evenly by index: with 20 dots from 0.6 to 0.4, dot 0 gets 0.6, dot 10 gets
            // 0.5 and dot 19 gets 0.41, so lastPointScale itself is not reached.
            float scale = firstPointScale - (static_cast<float>(i) / static_cast<float>(n)) *
                                                (firstPointScale - lastPointScale);
            dot->transform()->SetLocalScale({scale, scale, scale});
            points.emplace_back(dot);
        }
    }
    holder->SetActive(false);
}

void ThrowTrajectory::Start() {
    // Awake already switched the holder off; this also hides dots that a Show between Awake and
    // Start turned on.
    Hide();
}

void ThrowTrajectory::SetDotsVisible(bool visible) {
    if (trajectoryPointsParentObject) trajectoryPointsParentObject->SetActive(visible);
}

void ThrowTrajectory::Show(Vector3 origin, Vector3 direction, float force, float mass,
                           float gravityScale) {
    if (!enabled()) return;
    if (points.empty()) {
        // Awake sets this flag when it reports its own error, so the same lack of dots is not
        // logged again here.
        if (!reportedNoDots_)
            Log::Error("ThrowTrajectory on '" + gameObject()->name() + "' has no dots to show.");
        reportedNoDots_ = true;
        return;
    }
    // Keeps zero and NaN out of the division below. A mass of 0 is what TemplateBody reports for a
    // template without a body.
    if (!(mass > 0)) {
        if (!reportedBadMass_)
            Log::Error("ThrowTrajectory on '" + gameObject()->name() +
                       "': a projectile's mass must be above 0; the path is not shown.");
        reportedBadMass_ = true;
        return;
    }
    SetDotsVisible(true);
    Vector2 f{direction.x * force, direction.y * force};
    float angle = std::atan2(f.y, f.x);
    // Impulse over mass: a force of 100, a step of 0.02 and a mass of 2 give a speed of 1.
    float speed = f.magnitude() * Time::fixedDeltaTime() / mass;
    float vx = std::cos(angle) * speed;
    float vy = std::sin(angle) * speed;
    // Gravity keeps its sign, so it is added below: with -10 and a scale of 1, halfG is -5 and the
    // path bends down.
    float halfG = 0.5f * Physics2D::gravity().y * gravityScale;
    float t = 0;
    for (const Ref<GameObject>& dot : points) {
        // Time advances before the check, so a lost dot leaves a gap and the others keep their
        // places. The first dot sits one step after the origin.
        t += trajectorySimulationDelta;
        if (!dot) continue;
        dot->transform()->SetPosition({origin.x + vx * t, origin.y + vy * t + halfG * t * t, 0});
    }
}

void ThrowTrajectory::Hide() {
    SetDotsVisible(false);
}

bool ThrowTrajectory::IsOverlapping(Vector3 point) {
    // Compares squares to spare a square root: 1.75 squared is 3.0625. The z difference counts as
    // well.
    constexpr float limit = MAX_OVERLAPPING_DISTANCE * MAX_OVERLAPPING_DISTANCE;
    for (const Ref<GameObject>& dot : points) {
        if (!dot) continue;
        Vector3 d = point - dot->transform()->position();
        if (d.x * d.x + d.y * d.y + d.z * d.z <= limit) return true;
    }
    return false;
}

void ThrowTrajectory::Reflect(TypeBuilder<ThrowTrajectory>& b) {
    b.Field("trajectorySimulationTime", &ThrowTrajectory::trajectorySimulationTime)
        .Field("trajectorySimulationDelta", &ThrowTrajectory::trajectorySimulationDelta)
        .Field("firstPointScale", &ThrowTrajectory::firstPointScale)
        .Field("lastPointScale", &ThrowTrajectory::lastPointScale)
        .Field("trajectoryPointPrefab", &ThrowTrajectory::trajectoryPointPrefab)
        .Method("Hide", &ThrowTrajectory::Hide);
}
