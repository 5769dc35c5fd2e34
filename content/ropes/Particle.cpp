/*
 * Works damped springs between neighbouring point masses. Solving changes velocities; Update then
 * turns velocity into movement. Everything reads and writes straight through to the body, so a
 * later spring already sees the velocities an earlier one left.
 */
#include "content/ropes/Particle.h"

namespace QuorbelRope {

Vector2 Particle::Position() const {
    IBody* b = body.get();
    return b ? b->Position() : Vector2{};
}

void Particle::SetPosition(Vector2 position) {
    if (IBody* b = body.get()) b->SetPosition(position);
}

Vector2 Particle::Velocity() const {
    IBody* b = body.get();
    return b ? b->Velocity() : Vector2{};
}

void Particle::SetVelocity(Vector2 velocity) {
    if (IBody* b = body.get()) b->SetVelocity(velocity);
}

float Particle::Mass() const {
    IBody* b = body.get();
    return b ? b->Mass() : 0;
}

void Particle::Solve(float step) {
    if (next) Solve(*next, step);
    if (previous) Solve(*previous, step);
}

void Particle::Solve(Particle& q, float step) {
    Vector2 d = Position() - q.Position();
    float length = d.magnitude();
    // Two coinciding particles have no direction between them, and the division below would give
    // NaN.
    if (length == 0) return;
    // With a rest length of 0.4, a length of 0.5 and a constant of 10000, the pull towards q is
    // 1000.
    Vector2 force = -(d / length) * (length - springLenght) * springConstant -
                    (Velocity() - q.Velocity()) * frictionContant;
    ApplyForce(force, step);
    q.ApplyForce(-force, step);
}

void Particle::ApplyForce(Vector2 force, float step) {
    SetVelocity(Velocity() + force * step / Mass());
}

void Particle::Update(float time) {
    SetPosition(Position() + Velocity() * time);
}

}  // namespace QuorbelRope
