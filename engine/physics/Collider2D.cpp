/*
 * Keeps a collider's Box2D fixtures in step with its settings, its object's pose and the body it
 * belongs to. Attach picks the body and queues the collider with the world; BuildFixtures later
 * has BuildShapes describe the shapes to a ShapeBuilder, which maps them into body space and
 * creates the fixtures. Setters and SyncPose ask for a new build through Refresh, and the methods
 * here that read fixtures call Settle first. Detach undoes Attach and needs the world to be still
 * there.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// The tolerance absorbs the rounding of a recomputed pose, which would otherwise cause a rebuild
// for an object that has not changed.
bool Near(const Matrix2D& x, const Matrix2D& y) {
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

// The shape's exact world extent (Box2D's own boxes carry the polygon skin).
b2AABB ExactBox(const b2Fixture* f) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* shape = f->GetShape();
    b2AABB box;
    auto extend = [&](b2Vec2 p, bool first) {
        // A b2AABB starts uninitialised, so the first point has to set both corners before others
        // can widen them.
        if (first) {
            box.lowerBound = box.upperBound = p;
        } else {
            box.lowerBound = b2Min(box.lowerBound, p);
            box.upperBound = b2Max(box.upperBound, p);
        }
    };
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(shape);
            b2Vec2 p = b2Mul(xf, c->m_p);
            // A b2Transform only rotates and moves, so the radius needs no conversion.
            b2Vec2 r(c->m_radius, c->m_radius);
            box.lowerBound = p - r;
            box.upperBound = p + r;
            break;
        }
        case b2Shape::e_polygon: {
            auto* poly = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < poly->m_count; ++i) extend(b2Mul(xf, poly->m_vertices[i]), i == 0);
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(shape);
            extend(b2Mul(xf, e->m_vertex1), true);
            extend(b2Mul(xf, e->m_vertex2), false);
            break;
        }
        default:
            shape->ComputeAABB(&box, xf, 0);
            break;
    }
    return box;
}

}  // namespace

// The stored world is used only if it is still the current one, as a collider can outlive the
// world it was in.
Collider2D::~Collider2D() {
    // Normally gone by OnDestroy; a collider freed without it must not stay in the world.
    if (world_ && world_ == PhysicsWorld2D::Find()) {
        Detach();
        world_->contacts().ForgetCollider(*this);
    }
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& b) {
    b.Field("isTrigger", &Collider2D::isTrigger_).Field("offset", &Collider2D::offset_);
    // An asset path in content; a bad one keeps the material the collider had.
    FieldInfo f;
    // This field is described by hand because a read has to go through SetSharedMaterial, which
    // keeps both material pointers in step and queues a rebuild.
    f.name = "sharedMaterial";
    f.type = typeid(std::shared_ptr<PhysicsMaterial2D>);
    f.read = [](void* obj, const ordered_json& v, FieldReadContext& ctx) {
        auto* c = static_cast<Collider2D*>(obj);
        std::shared_ptr<PhysicsMaterial2D> material = c->heldMaterial_;
        if (FieldCodec<std::shared_ptr<PhysicsMaterial2D>>::Read(material, v, ctx))
            c->SetSharedMaterial(std::move(material));
    };
    // The shared_ptr made from an empty owner carries the raw pointer but no count, so letting go
    // of it never deletes the material.
    f.write = [](const void* obj, ordered_json& out) {
        const auto* c = static_cast<const Collider2D*>(obj);
        PhysicsMaterial2D* m = c->sharedMaterial_.get();
        // A material made in code travels to copies without ownership, as it was set.
        std::shared_ptr<PhysicsMaterial2D> material =
            m && c->heldMaterial_.get() == m
                ? c->heldMaterial_
                : std::shared_ptr<PhysicsMaterial2D>(std::shared_ptr<PhysicsMaterial2D>(), m);
        FieldCodec<std::shared_ptr<PhysicsMaterial2D>>::Write(material, out);
    };
    f.address = [](void* obj) -> void* { return &static_cast<Collider2D*>(obj)->heldMaterial_; };
    b.info().fields.push_back(std::move(f));
}

void Collider2D::OnEnable() {
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
}

// The fixtures go first, each reported to the contact tracker, and then the tracker drops the
// collider itself. Detach does nothing if OnDisable already ran it.
void Collider2D::OnDestroy() {
    Detach();
    if (world_) world_->contacts().ForgetCollider(*this);
}

float Collider2D::friction() const {
    PhysicsMaterial2D* m = sharedMaterial_.get();
    return m ? m->friction() : PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
    PhysicsMaterial2D* m = sharedMaterial_.get();
    return m ? m->bounciness() : PhysicsMaterial2D::kDefaultBounciness;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Refresh();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    Refresh();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D* material) {
    // Setting the material already held keeps the share in it; a different one, or null, gives the
    // share up.
    if (heldMaterial_.get() != material) heldMaterial_.reset();
    sharedMaterial_ = material;
    Refresh();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    // The pointer is read before the move below leaves material empty.
    sharedMaterial_ = material.get();
    heldMaterial_ = std::move(material);
    Refresh();
}

// Walks from the collider's own object to the root. A body about to be destroyed is passed over,
// so the collider can move on to the next one up.
Rigidbody2D* Collider2D::FindAttachBody() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
            if (rb && !rb->IsDestroyRequested()) return rb;
        }
    }
    return nullptr;
}

void Collider2D::Attach() {
    if (attached_) return;
    if (!world_) world_ = PhysicsWorld2D::Find();
    if (!world_) {
        // One warning for the whole run, not one per collider. attached_ stays false, so a later
        // enable tries again.
        static bool warned = false;
        if (!warned)
            Log::Warning("Collider on '" + gameObject()->name() +
                         "' has no physics world: physics is not installed.");
        warned = true;
        return;
    }
    Rigidbody2D* rb = FindAttachBody();
    // body_ is set only when there is a Box2D body to carry the fixtures; otherwise the collider
    // gets a static body of its own.
    b2Body* target = rb ? rb->EnsureBody() : nullptr;
    if (target) {
        body_ = rb;
        rb->AddCollider(this);
    } else {
        Transform* t = transform();
        Vector3 p = t->position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {p.x, p.y};
        // Box2D takes radians: 90 degrees become about 1.571.
        def.angle = t->eulerAngles().z * Mathf::Deg2Rad;
        ownStatic_ = world_->world().CreateBody(&def);
        target = ownStatic_;
    }
    b2body_ = target;
    attached_ = true;
    // Queued only once b2body_ is set, as Create puts the fixtures on it.
    world_->QueueShape(*this);
    // These colliders sit on an object that can move apart from any Rigidbody2D holding them, so
    // the world tracks them.
    if (!body_ || body_->gameObject() != gameObject()) world_->AddTracked(*this);
    if (isTrigger_) world_->AddTrigger(*this);
    syncedStamp_ = transform()->changeStamp();
}

// The order matters: the fixtures are destroyed while b2body_ still points at their body, and a
// waiting build is dropped so that it can't run without one. A second call returns at once.
void Collider2D::Detach() {
    if (!attached_) return;
    DestroyFixtures();
    world_->DropShape(*this);
    if (ownStatic_) {
        world_->world().DestroyBody(ownStatic_);
        ownStatic_ = nullptr;
    }
    if (body_) {
        body_->RemoveCollider(this);
        // The body has lost shapes, so its mass has to be worked out again; this must come before
        // body_ is cleared.
        world_->QueueMass(*body_);
        body_ = nullptr;
    }
    b2body_ = nullptr;
    world_->RemoveTracked(*this);
    world_->RemoveTrigger(*this);
    attached_ = false;
}

// On a collider that is disabled, inactive or about to be destroyed this only detaches.
void Collider2D::Reattach() {
    Detach();
    if (isActiveAndEnabled() && !IsDestroyRequested()) Attach();
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : fixtures_) {
        // The tracker is told first, because the fixture pointer is invalid once Box2D has
        // destroyed it.
        world_->contacts().FixtureDestroyed(f);
        b2body_->DestroyFixture(f);
    }
    fixtures_.clear();
}

// The body's pose is taken with scale 1, since Box2D bodies have none, so scale and mirroring stay
// in the result and end up in the shapes. For an unrotated body object at (2, 0) with scale 2, its
// own local point (0.5, 0) is at (3, 0) in the world and (1, 0) in body space.
Matrix2D Collider2D::ToBodySpace() const {
    Transform* bt = body_ ? body_->transform() : transform();
    Vector3 p = bt->position();
    Matrix2D pose = Matrix2D::TRS({p.x, p.y}, bt->eulerAngles().z, {1, 1});
    return pose.Inverse() * transform()->localToWorldMatrix();
}

void Collider2D::BuildFixtures() {
    // Kept for SyncPose, which rebuilds only when the pose relative to the body differs from this
    // one.
    builtToBody_ = ToBodySpace();
    ShapeBuilder builder(*this, builtToBody_);
    BuildShapes(builder);
    // Shapes that are large enough are still built, and each collider warns once however often it
    // is rebuilt.
    if (builder.tooSmall_ && !warnedSmall_) {
        warnedSmall_ = true;
        Log::Warning("A collider on '" + gameObject()->name() +
                     "' is too small to collide; that part of it is left out.");
    }
}

void Collider2D::Refresh() {
    // Nothing needs rebuilding while detached: the build queued by Attach reads the settings as
    // they are then.
    if (!attached_) return;
    world_->contacts().WakeTouching(*this);
    world_->QueueShape(*this);
    if (isTrigger_) {
        world_->AddTrigger(*this);
    } else {
        world_->RemoveTrigger(*this);
    }
}

void Collider2D::SyncPose() {
    if (!attached_) return;
    if (ownStatic_) {
        // A Rigidbody2D has since appeared on this object or above it, so the static body is given
        // up for it. Attach records the new stamp, hence the early return.
        if (FindAttachBody()) {
            Reattach();
            return;
        }
        Transform* t = transform();
        Vector3 p = t->position();
        float angle = t->eulerAngles().z * Mathf::Deg2Rad;
        const b2Vec2& at = ownStatic_->GetPosition();
        // Both sides come from the same expressions as when the body was last placed, so an exact
        // comparison finds only real changes.
        if (at.x != p.x || at.y != p.y || ownStatic_->GetAngle() != angle) {
            ownStatic_->SetTransform({p.x, p.y}, angle);
            world_->contacts().WakeTouching(*this);
        }
    } else if (body_->gameObject() != gameObject()) {
        // The body is going away, or the object has been moved out from under it in the hierarchy,
        // so a new body is looked for.
        if (body_->IsDestroyRequested() || !transform()->IsChildOf(body_->transform())) {
            Reattach();
            return;
        }
    }
    // Moving or turning the body's object together with its children leaves this matrix as it was;
    // scaling, or moving a child on its own, changes it and needs new shapes.
    if (!Near(ToBodySpace(), builtToBody_)) Refresh();
    syncedStamp_ = transform()->changeStamp();
}

Vector2 Collider2D::preStepVelocity() const {
    return body_ ? body_->preVelocity_ : Vector2{};
}

// An index of -1 means nothing is waiting for this collider. Otherwise the world builds what is
// pending, which fills fixtures_ even though this method is const.
void Collider2D::Settle() const {
    if (shapeIndex_ >= 0) world_->BuildPending();
}

bool Collider2D::HasShapes() const {
    Settle();
    return !fixtures_.empty();
}

Bounds Collider2D::bounds() const {
    Settle();
    if (fixtures_.empty()) {
        Vector3 p = transform() ? transform()->position() : Vector3{};
        return {p, {}};
    }
    // Starting from a real fixture avoids combining with an uninitialised box.
    b2AABB box = ExactBox(fixtures_[0]);
    for (size_t i = 1; i < fixtures_.size(); ++i) box.Combine(ExactBox(fixtures_[i]));
    // The box is flat in z, at the object's own depth.
    float z = transform()->position().z;
    return Bounds::FromMinMax({box.lowerBound.x, box.lowerBound.y, z},
                              {box.upperBound.x, box.upperBound.y, z});
}

// Edge shapes contain no points in Box2D, so a collider made only of edges gives false.
bool Collider2D::OverlapPoint(Vector2 point) const {
    Settle();
    b2Vec2 p = ToB2(point);
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(p); });
}

ColliderDistance2D Collider2D::Distance(const Collider2D* other) const {
    return Physics2D::Distance(this, other);
}

// ---- shapes ----

Collider2D::ShapeBuilder::ShapeBuilder(Collider2D& owner, const Matrix2D& toBody)
    : owner_(owner), m_(toBody) {
    // c0 and c1 are the images of the local x and y axes: their lengths are the scale, their
    // directions the axes in body space. With c0 = (0, 2), sx_ is 2 and ux_ is (0, 1).
    Vector2 c0{m_.a, m_.b}, c1{m_.c, m_.d};
    sx_ = c0.magnitude();
    sy_ = c1.magnitude();
    // An axis scaled to zero has no direction left, so a default one stands in and nothing is
    // divided by zero.
    ux_ = sx_ > 0 ? c0 / sx_ : Vector2{1, 0};
    uy_ = sy_ > 0 ? c1 / sy_ : Vector2{0, 1};
}

void Collider2D::ShapeBuilder::Create(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    // Box2D would sum up the body's mass at each shape given a density; the body's mass is
    // applied once after all its shapes are built, so the density (1: the body scales the
    // mass to its own) is set afterwards.
    def.density = 0;
    def.friction = owner_.friction();
    def.restitution = owner_.bounciness();
    def.isSensor = owner_.isTrigger_;
    // ColliderOf reads this pointer back to get from a fixture to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner_);
    // Box2D clones the shape, so callers can pass one from their stack.
    b2Fixture* fixture = owner_.b2body_->CreateFixture(&def);
    fixture->SetDensity(1);
    owner_.fixtures_.push_back(fixture);
}

bool Collider2D::ShapeBuilder::AddPolygonInBodySpace(const Vector2* points, int count) {
    // Box2D welds points closer than half a slop and cannot take what is left when fewer
    // than three points or no area remain.
    std::array<b2Vec2, b2_maxPolygonVertices> v;
    int n = 0;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        b2Vec2 q = ToB2(points[i]);
        // Checked against all the points kept so far, not just the previous one, so a repeated
        // closing point is dropped too.
        bool duplicate = false;
        for (int j = 0; j < n && !duplicate; ++j)
            duplicate = b2DistanceSquared(q, v[j]) < weld * weld;
        if (!duplicate) v[n++] = q;
    }
    // Sums cross products to twice the signed area: 2 for a unit square. A mirrored object
    // reverses the winding and makes the sum negative, hence the fabs below.
    float area2 = 0;
    for (int i = 0; i < n; ++i) area2 += b2Cross(v[i], v[(i + 1) % n]);
    if (n < 3 || std::fabs(area2) * 0.5f < b2_linearSlop * b2_linearSlop) {
        tooSmall_ = true;
        return false;
    }
    b2PolygonShape shape;
    // Set makes the convex hull itself, so either winding will do.
    shape.Set(v.data(), n);
    Create(shape);
    return true;
}

void Collider2D::ShapeBuilder::AddCircleInBodySpace(Vector2 center, float radius) {
    // Written as a negated comparison so that a NaN radius is turned away as well.
    if (!(radius > 0.5f * b2_linearSlop)) {
        tooSmall_ = true;
        return;
    }
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    Create(shape);
}

void Collider2D::ShapeBuilder::AddBox(Vector2 center, Vector2 size) {
    // A negative size gives the same box as a positive one. The corners then go through the full
    // matrix, so rotation, shear and mirroring are kept.
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    Vector2 corners[4] = {
        m_.MultiplyPoint({center.x - hx, center.y - hy}),
        m_.MultiplyPoint({center.x + hx, center.y - hy}),
        m_.MultiplyPoint({center.x + hx, center.y + hy}),
        m_.MultiplyPoint({center.x - hx, center.y + hy}),
    };
    AddPolygonInBodySpace(corners, 4);
}

void Collider2D::ShapeBuilder::AddCircle(Vector2 center, float radius) {
    // A radius of 0.5 under scales 2 and 3 becomes 1.5.
    AddCircleInBodySpace(m_.MultiplyPoint(center), std::fabs(radius) * std::max(sx_, sy_));
}

void Collider2D::ShapeBuilder::AddConvex(const std::vector<Vector2>& points) {
    std::vector<Vector2> p;
    p.reserve(points.size());
    for (Vector2 q : points) p.push_back(m_.MultiplyPoint(q));
    int n = static_cast<int>(p.size());
    if (n <= b2_maxPolygonVertices) {
        AddPolygonInBodySpace(p.data(), n);
        return;
    }
    // A convex outline with too many points: a fan of pieces from its first point.
    for (int start = 1; start < n - 1; start += b2_maxPolygonVertices - 2) {
        // With Box2D's limit of 8, a piece is p[0] and up to seven points in a row, and the step
        // of 6 makes neighbours share an edge: 10 points give 0 to 7, then 0, 7, 8, 9. The loop's
        // bound leaves at least three points for each piece.
        Vector2 piece[b2_maxPolygonVertices];
        int k = 0;
        piece[k++] = p[0];
        for (int i = start; i < n && k < b2_maxPolygonVertices; ++i)
            piece[k++] = p[static_cast<size_t>(i)];
        AddPolygonInBodySpace(piece, k);
    }
}

void Collider2D::ShapeBuilder::AddEdge(Vector2 a, Vector2 b) {
    b2Vec2 p = ToB2(m_.MultiplyPoint(a)), q = ToB2(m_.MultiplyPoint(b));
    // Measured after scaling, so an edge of ordinary length on a tiny object can still be too
    // short.
    if (b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop) {
        tooSmall_ = true;
        return;
    }
    b2EdgeShape shape;
    shape.SetTwoSided(p, q);
    Create(shape);
}

// Builds a circle at each end and a box between them. A vertical size of (1, 3) at scale 1 gives r
// = 0.5 and half = 1: circles 1 above and below the centre and a box 1 wide and 2 high, 3 high in
// all.
void Collider2D::ShapeBuilder::AddCapsule(Vector2 center, Vector2 size,
                                          CapsuleDirection2D direction) {
    Vector2 c = m_.MultiplyPoint(center);
    float w = std::fabs(size.x) * sx_, h = std::fabs(size.y) * sy_;
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float r = (vertical ? w : h) * 0.5f;
    float half = std::max(0.0f, (vertical ? h : w) * 0.5f - r);
    Vector2 along = vertical ? uy_ : ux_;
    Vector2 across = vertical ? ux_ : uy_;
    // With hardly any straight part the box would be degenerate, so one circle does. A vertical
    // size of (2, 1) gives half = 0 and a circle of radius 1.
    if (half <= b2_linearSlop) {
        AddCircleInBodySpace(c, r);
        return;
    }
    AddCircleInBodySpace(c + along * half, r);
    AddCircleInBodySpace(c - along * half, r);
    Vector2 box[4] = {c - across * r - along * half, c + across * r - along * half,
                      c + across * r + along * half, c - across * r + along * half};
    AddPolygonInBodySpace(box, 4);
}
