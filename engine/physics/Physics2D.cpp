/*
 * Answers ray, overlap, cast and distance queries by testing the Box2D fixtures and mapping them
 * back to colliders. Queries get the world from WorldOrNull, which first builds pending changes.
 * The mask queries then gather candidate fixtures from Box2D, filter them by layer and reduce them
 * to one entry per collider, since a collider can own several fixtures. The public methods are
 * thin: they take the first result, return the list or copy it into the caller's span. The gravity
 * and layer settings are forwarded to the running world, with defaults when there is none.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Tests the bit of the collider's layer: mask 5 accepts layers 0 and 2. A fixture without a
// collider matches no mask, and the unsigned shift keeps layer 31 well defined.
bool InMask(const b2Fixture* f, int mask) {
    Collider2D* c = ColliderOf(f);
    if (!c) return false;
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

// Queries see the shapes as their settings are now.
b2World* WorldOrNull() {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    if (!w) return nullptr;
    // Must come before the world is handed out, since a query walks the fixtures as they stand. It
    // can replace fixtures, so pointers to them should not be held across this call.
    w->BuildPending();
    return &w->world();
}

// Counts the radius of circles alone; the thin skin Box2D gives polygons and edges is left out of
// the distances.
float CircleRadius(const b2Shape* s) {
    return s->GetType() == b2Shape::e_circle ? s->m_radius : 0.0f;
}

RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, Vector2 centroid, float distance,
                     float fraction) {
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    // With a rigidbody the hit names the body's transform, so all colliders of one body report the
    // same one.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : c->transform();
    hit.point = point;
    hit.normal = normal;
    hit.centroid = centroid;
    hit.distance = distance;
    hit.fraction = fraction;
    return hit;
}

// Keeps each collider once, at its nearest hit, and sorts nearest first.
void NearestPerCollider(std::vector<RaycastHit2D>& hits) {
    // Stable, so hits at equal distance stay in the order they were gathered.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    std::vector<RaycastHit2D> kept;
    kept.reserve(hits.size());
    std::unordered_set<const Collider2D*> seen(hits.size());
    for (const RaycastHit2D& h : hits) {
        // After the sort the first entry of a collider is its nearest: A at 3, B at 2, A at 1
        // becomes A at 1, B at 2.
        if (seen.insert(h.collider).second) kept.push_back(h);
    }
    hits.swap(kept);
}

// Lets a lambda serve as Box2D's callback interface. The lambda returns true to go on and false to
// end the query.
template <class F>
class QueryFn : public b2QueryCallback {
public:
    explicit QueryFn(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

private:
    F f_;
};

template <class F>
void Query(b2World& world, const b2AABB& box, F&& f) {
    QueryFn<std::decay_t<F>> q(std::forward<F>(f));
    world.QueryAABB(&q, box);
}

b2AABB BoxAround(Vector2 p, float r) {
    b2AABB box;
    box.lowerBound = {p.x - r, p.y - r};
    box.upperBound = {p.x + r, p.y + r};
    return box;
}

// Colliders whose shapes contain the point.
void Containing(b2World& world, Vector2 point, int mask, std::vector<Collider2D*>& out) {
    b2Vec2 p = ToB2(point);
    // Seeded with what out already holds, so appending keeps the list free of duplicates.
    std::unordered_set<const Collider2D*> seen(out.begin(), out.end());
    // The small box just finds candidates and TestPoint decides. Edge and chain shapes have no
    // inside, so they do not contain any point.
    Query(world, BoxAround(point, 1e-4f), [&](b2Fixture* f) {
        if (InMask(f, mask) && f->TestPoint(p)) {
            Collider2D* c = ColliderOf(f);
            if (seen.insert(c).second) out.push_back(c);
        }
        return true;
    });
}

std::vector<RaycastHit2D> Ray(Vector2 origin, Vector2 direction, float distance, int mask,
                              bool nearestOnly) {
    std::vector<RaycastHit2D> hits;
    b2World* world = WorldOrNull();
    Vector2 dir = direction.normalized();
    // A zero direction finds nothing here, whereas a circle cast turns it into an overlap test at
    // the origin.
    if (!world || dir == Vector2{}) return hits;
    // A negative distance becomes 0, and an infinite one is cut to the maximum so that the end
    // point stays finite.
    distance = std::clamp(distance, 0.0f, Physics2D::kMaxQueryDistance);

    std::vector<Collider2D*> inside;
    // Box2D's ray cast does not report a circle or polygon that the ray starts in, so these are
    // collected separately at distance 0.
    Containing(*world, origin, mask, inside);
    for (Collider2D* c : inside) hits.push_back(MakeHit(c, origin, -dir, origin, 0, 0));
    // Nothing can be nearer than 0, so the ray itself is not needed.
    if (nearestOnly && !hits.empty()) {
        hits.resize(1);
        return hits;
    }
    // Box2D asserts that a ray has length, so a zero-length one stops after the containment test.
    if (distance <= 0) return hits;

    class Callback : public b2RayCastCallback {
    public:
        Callback(std::vector<RaycastHit2D>& hits, int mask, bool nearest, Vector2 origin,
                 Vector2 dir, float distance)
            : hits_(hits),
              mask_(mask),
              nearest_(nearest),
              origin_(origin),
              dir_(dir),
              distance_(distance) {}
        // The return value steers Box2D: -1 skips the fixture, the fraction shortens the ray to
        // this hit, and 1 continues at full length.
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2& normal,
                            float fraction) override {
            if (!InMask(f, mask_)) return -1;
            // The fraction is of the whole ray: 0.25 on a ray of length 8 is a distance of 2.
            float d = fraction * distance_;
            RaycastHit2D hit = MakeHit(ColliderOf(f), origin_ + dir_ * d, FromB2(normal),
                                       origin_ + dir_ * d, d, fraction);
            if (nearest_) {
                if (hits_.empty()) {
                    hits_.push_back(hit);
                } else {
                    // Having shortened the ray at each hit, Box2D reports nothing farther than the
                    // stored one, so overwriting keeps the nearest.
                    hits_[0] = hit;
                }
                return fraction;
            }
            hits_.push_back(hit);
            return 1;
        }

    private:
        std::vector<RaycastHit2D>& hits_;
        int mask_;
        bool nearest_;
        Vector2 origin_, dir_;
        float distance_;
    } callback(hits, mask, nearestOnly, origin, dir, distance);
    world->RayCast(&callback, ToB2(origin), ToB2(origin + dir * distance));
    // Needed even after the containment test, because a ray starting in one fixture of a collider
    // can still hit another of its fixtures.
    if (!nearestOnly) NearestPerCollider(hits);
    return hits;
}

std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& xf, int mask,
                                     size_t limit) {
    std::vector<Collider2D*> found;
    b2World* world = WorldOrNull();
    // The limit is checked after a collider is added, so 0 has to be caught here or an empty span
    // would receive one.
    if (!world || limit == 0) return found;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::unordered_set<const Collider2D*> seen;
    // The bounding box finds candidates in Box2D's tree and b2TestOverlap makes the exact test.
    // The walk ends once limit colliders are found, so with a limit of 1 the result is the first
    // met, not necessarily the nearest.
    Query(*world, box, [&](b2Fixture* f) {
        if (!InMask(f, mask)) return true;
        Collider2D* c = ColliderOf(f);
        if (seen.contains(c)) return true;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) {
            seen.insert(c);
            found.push_back(c);
        }
        return found.size() < limit;
    });
    return found;
}

b2PolygonShape BoxShape(Vector2 size, float angle, b2Transform& xf, Vector2 point) {
    b2PolygonShape shape;
    // SetAsBox takes half extents, so a size of (2, 1) passes 1 and 0.5. The sign is dropped and
    // the minimum keeps a zero size from collapsing the polygon. The position and angle go out
    // through xf.
    shape.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f),
                   std::max(std::fabs(size.y) * 0.5f, 1e-4f));
    xf.Set(ToB2(point), angle * Mathf::Deg2Rad);
    return shape;
}

// Moves a point along the ray and steps by the distance left to the fixture, which never
// passes through it; the circle's radius and round shapes' radii are taken off that distance.
bool CastCircleAt(const b2Fixture* f, Vector2 origin, float radius, Vector2 dir, float distance,
                  RaycastHit2D& hit) {
    const b2Shape* shape = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    float shapeRadius = CircleRadius(shape);
    b2DistanceProxy proxyA;
    proxyA.Set(shape, 0);
    b2Vec2 center(0, 0);
    b2DistanceProxy proxyB;
    // The proxy keeps a pointer to center, which must therefore outlive the loop. The point stays
    // at the local origin and transformB moves it.
    proxyB.Set(&center, 1, 0);
    // Contact is accepted within this margin, because steps towards a slanted surface shrink
    // without reaching exactly 0.
    const float tolerance = 0.1f * b2_linearSlop;
    float t = 0;
    // Bounds the work for a grazing path; running out of iterations counts as a miss.
    for (int iteration = 0; iteration < 64; ++iteration) {
        Vector2 at = origin + dir * t;
        b2DistanceInput input;
        input.proxyA = proxyA;
        input.proxyB = proxyB;
        input.transformA = xf;
        input.transformB.Set(ToB2(at), 0);
        input.useRadii = false;
        b2SimplexCache cache;
        // A count of 0 starts the distance search afresh; otherwise it would read the
        // uninitialized cache.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &input);
        // For a circle of radius 0.5 at x = 0 moving right towards one of radius 1 at x = 5, the
        // gap is 5 - 0.5 - 1 = 3.5. The next pass has gap 0 and reports distance 3.5, centroid x =
        // 3.5 and point x = 4.
        float gap = out.distance - radius - shapeRadius;
        Vector2 onCore = FromB2(out.pointA);
        // With the centre on or inside the core there is no separating direction, so the normal
        // falls back to facing the motion.
        Vector2 n = out.distance > 0 ? (at - onCore) / out.distance : -dir;
        if (gap <= tolerance) {
            Collider2D* c = ColliderOf(f);
            // A start in clear overlap reports distance 0 and a normal against the motion; a start
            // that merely touches keeps the surface normal.
            if (t == 0 && gap < -tolerance) {
                hit = MakeHit(c, onCore + n * shapeRadius, -dir, origin, 0, 0);
            } else {
                hit =
                    MakeHit(c, onCore + n * shapeRadius, n, at, t, distance > 0 ? t / distance : 0);
            }
            return true;
        }
        // The gap exceeds the tolerance here, so each pass advances. Passing the end of the path
        // means a miss.
        t += gap;
        if (t > distance) return false;
    }
    return false;
}

std::vector<RaycastHit2D> CircleCastHits(Vector2 origin, float radius, Vector2 direction,
                                         float distance, int mask) {
    std::vector<RaycastHit2D> hits;
    b2World* world = WorldOrNull();
    Vector2 dir = direction.normalized();
    if (!world) return hits;
    // A zero direction becomes a cast of length 0. The arbitrary unit vector then just supplies a
    // normal for overlaps.
    if (dir == Vector2{}) {
        dir = {1, 0};
        distance = 0;
    }
    distance = std::clamp(distance, 0.0f, Physics2D::kMaxQueryDistance);
    radius = std::fabs(radius);
    Vector2 end = origin + dir * distance;
    b2AABB box;
    // Encloses the circle at both ends and so the whole sweep: radius 1 moving 3 to the right from
    // the origin gives (-1, -1) to (4, 1).
    box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    Query(*world, box, [&](b2Fixture* f) {
        RaycastHit2D hit;
        if (InMask(f, mask) && CastCircleAt(f, origin, radius, dir, distance, hit))
            hits.push_back(hit);
        return true;
    });
    NearestPerCollider(hits);
    return hits;
}

}  // namespace

Vector2 Physics2D::gravity() {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    return w ? w->gravity() : Physics2DSettings{}.gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Log::Error("IgnoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    // The world stores whether layers collide, hence the negation.
    if (PhysicsWorld2D* w = PhysicsWorld2D::Find()) w->SetLayerCollision(layer1, layer2, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    // Without a world no pair counts as ignored.
    return w && !w->LayersCollide(layer1, layer2);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    PhysicsWorld2D* w = PhysicsWorld2D::Find();
    // Without a world all 32 bits are set, which as an int is -1, the same as AllLayers.
    return static_cast<int>(w ? w->LayerCollisionMask(layer) : 0xFFFFFFFFu);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = Ray(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits[0];
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    return Ray(origin, direction, distance, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    b2World* world = WorldOrNull();
    if (!world) return nullptr;
    std::vector<Collider2D*> found;
    Containing(*world, point, layerMask, found);
    return found.empty() ? nullptr : found[0];
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    b2CircleShape shape;
    // A negative radius acts as its absolute value, and the minimum lets a radius of 0 work almost
    // as a point test.
    shape.m_radius = std::max(std::fabs(radius), 1e-4f);
    b2Transform xf(ToB2(point), b2Rot(0));
    auto found = Overlapping(shape, xf, layerMask, 1);
    return found.empty() ? nullptr : found[0];
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    b2CircleShape shape;
    shape.m_radius = std::max(std::fabs(radius), 1e-4f);
    b2Transform xf(ToB2(point), b2Rot(0));
    return Overlapping(shape, xf, layerMask, SIZE_MAX);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    b2Transform xf;
    b2PolygonShape shape = BoxShape(size, angle, xf, point);
    auto found = Overlapping(shape, xf, layerMask, 1);
    return found.empty() ? nullptr : found[0];
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask) {
    b2Transform xf;
    b2PolygonShape shape = BoxShape(size, angle, xf, point);
    return Overlapping(shape, xf, layerMask, SIZE_MAX);
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle,
                                  std::span<Collider2D*> results, int layerMask) {
    b2Transform xf;
    b2PolygonShape shape = BoxShape(size, angle, xf, point);
    // The span's size is the limit, so the copy below cannot run past its end.
    auto found = Overlapping(shape, xf, layerMask, results.size());
    std::copy(found.begin(), found.end(), results.begin());
    return static_cast<int>(found.size());
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    auto hits = CircleCastHits(origin, radius, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits[0];
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, int layerMask) {
    return CircleCastHits(origin, radius, direction, distance, layerMask);
}

int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results, float distance, int layerMask) {
    auto hits = CircleCastHits(origin, radius, direction, distance, layerMask);
    // The hits are sorted, so those that do not fit are the farthest.
    size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

ColliderDistance2D Physics2D::Distance(const Collider2D* a, const Collider2D* b) {
    ColliderDistance2D best;
    // The order of the tests matters: WorldOrNull builds pending shapes before HasShapes looks at
    // them. A collider measured against itself gives an invalid result.
    if (!a || !b || a == b || !WorldOrNull() || !a->HasShapes() || !b->HasShapes()) return best;
    // Measures each pair of fixtures and keeps the smallest signed distance, so an overlapping
    // pair beats a separated one. On a tie the earlier pair stays.
    for (const b2Fixture* fa : a->fixtures_) {
        for (const b2Fixture* fb : b->fixtures_) {
            b2DistanceInput input;
            input.proxyA.Set(fa->GetShape(), 0);
            input.proxyB.Set(fb->GetShape(), 0);
            input.transformA = fa->GetBody()->GetTransform();
            input.transformB = fb->GetBody()->GetTransform();
            input.useRadii = false;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &input);
            float ra = CircleRadius(fa->GetShape()), rb = CircleRadius(fb->GetShape());
            Vector2 pa = FromB2(out.pointA), pb = FromB2(out.pointB);
            ColliderDistance2D d;
            d.isValid = true;
            // Circles of radius 1 and 2 with centres at x = 0 and x = 5 give points at x = 1 and x
            // = 3, distance 2 and a normal of -x, from B towards A.
            if (out.distance > 1e-6f) {
                Vector2 n = (pb - pa) / out.distance;  // from A towards B
                d.pointA = pa + n * ra;
                d.pointB = pb - n * rb;
                d.distance = out.distance - ra - rb;
                d.normal = -n;
            } else {
                // Touching cores give no direction, so both points coincide and the normal keeps
                // its default. Two polygons get distance 0 here, which is why isOverlapped also
                // tests the core distance.
                d.pointA = d.pointB = pa;
                d.distance = -(ra + rb);
            }
            d.isOverlapped = d.distance < 0 || out.distance <= 1e-6f;
            if (!best.isValid || d.distance < best.distance) best = d;
        }
    }
    return best;
}
