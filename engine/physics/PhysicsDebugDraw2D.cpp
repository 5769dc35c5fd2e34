/*
 * Walks Box2D's body and joint lists and emits world-space line segments through the caller's
 * callback. Each fixture is coloured from its sensor flag and its body's state, then its local
 * geometry is carried through the body's transform. Nothing is kept between calls.
 */
#include "engine/physics/PhysicsDebugDraw2D.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {

// The sensor test comes first, so a trigger on a static body gets the trigger colour. Only dynamic
// bodies are split by awake and asleep.
Color ColorOf(const b2Fixture* f) {
    const b2Body* b = f->GetBody();
    if (f->IsSensor()) return PhysicsDebugDraw2D::kTrigger;
    switch (b->GetType()) {
        case b2_staticBody:
            return PhysicsDebugDraw2D::kStatic;
        case b2_kinematicBody:
            return PhysicsDebugDraw2D::kKinematic;
        default:
            return b->IsAwake() ? PhysicsDebugDraw2D::kDynamic : PhysicsDebugDraw2D::kSleeping;
    }
}

void DrawShape(const b2Fixture* f, const PhysicsDebugDraw2D::LineFn& line) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    Color color = ColorOf(f);
    const b2Shape* shape = f->GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(shape);
            b2Vec2 center = b2Mul(xf, c->m_p);
            constexpr int n = PhysicsDebugDraw2D::kCircleSegments;
            b2Vec2 prev = center + b2Vec2(c->m_radius, 0);
            // Starts at angle 0 and joins each point to the one before. With 16 segments the step
            // is 22.5 degrees, and i == n comes back to the start and closes the ring.
            for (int i = 1; i <= n; ++i) {
                float a = 2 * Mathf::PI * static_cast<float>(i) / n;
                b2Vec2 next = center + c->m_radius * b2Vec2(std::cos(a), std::sin(a));
                line(FromB2(prev), FromB2(next), color);
                prev = next;
            }
            // A spoke shows the turn.
            line(FromB2(center), FromB2(center + c->m_radius * xf.q.GetXAxis()), color);
            break;
        }
        case b2Shape::e_polygon: {
            auto* p = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < p->m_count; ++i) {
                b2Vec2 a = b2Mul(xf, p->m_vertices[i]);
                // The modulo joins the last vertex to the first: with 4 vertices, i = 3 pairs with
                // 0.
                b2Vec2 b = b2Mul(xf, p->m_vertices[(i + 1) % p->m_count]);
                line(FromB2(a), FromB2(b), color);
            }
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(shape);
            line(FromB2(b2Mul(xf, e->m_vertex1)), FromB2(b2Mul(xf, e->m_vertex2)), color);
            break;
        }
        default:
            break;
    }
}

}  // namespace

void PhysicsDebugDraw2D::DrawColliders(const PhysicsWorld2D& world, const LineFn& line) {
    // Calling an empty std::function would throw.
    if (!line) return;
    const b2World& w = world.world();
    for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) DrawShape(f, line);
    }
    for (const b2Joint* j = w.GetJointList(); j; j = j->GetNext()) {
        // The cast only gives access to the user data accessor; the joint is not changed.
        if (const_cast<b2Joint*>(j)->GetUserData().pointer == 0)
            continue;  // the engine's own axis locks
        line(FromB2(j->GetAnchorA()), FromB2(j->GetAnchorB()), kJoint);
    }
}

void PhysicsDebugDraw2D::DrawColliders(const LineFn& line) {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) {
        // Queued shapes are built first, so the drawing shows colliders changed since the last
        // step.
        world->BuildPending();
        DrawColliders(*world, line);
    }
}
