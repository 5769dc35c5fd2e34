#pragma once
#include "content/ropes/IBody.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace QuorbelRope {

// One point mass of a rope with damped springs to its neighbours. The links point into the
// same rope's particle list, which owns them all and clears them together.
class Particle {
public:
    Ref<IBody> body;
    Particle* next = nullptr;
    Particle* previous = nullptr;
    float springLenght = 0;     // rest length of its springs
    float springConstant = 0;   // stiffness
    float frictionContant = 0;  // damping

    Particle(IBody* body, float springLenght, float springConstant, float frictionConstant)
        : body(body),
          springLenght(springLenght),
          springConstant(springConstant),
          frictionContant(frictionConstant) {}

    Particle* Next() const { return next; }
    void SetNext(Particle* p) { next = p; }
    Particle* Previous() const { return previous; }
    void SetPrevious(Particle* p) { previous = p; }

    // Zero, or nothing, once the body is gone.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float Mass() const;

    // Works the springs to the next and then the previous particle over step seconds.
    void Solve(float step);
    // Velocity += force × step / mass.
    void ApplyForce(Vector2 force, float step);
    // Position += velocity × time.
    void Update(float time);

private:
    // The spring to q, worked with this particle's parameters; nothing when the two coincide.
    void Solve(Particle& q, float step);
};

}  // namespace QuorbelRope
