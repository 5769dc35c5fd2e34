/*
 * Simulates a rope as a chain of particles joined by springs, whose ends may be physics bodies.
 * The chain is built either by CreateRope, which spawns the objects, or by Awake, which rebuilds
 * it from the objects recorded in spawnedObjects. Each physics step first drops particles whose
 * body is gone, then divides the time into sub-steps that solve, move and constrain the particles.
 * If the motion stops being finite the rope halts, and stays halted until CreateRope builds a new
 * one.
 */
#include "content/ropes/DynamicRope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ropes/Body.h"
#include "content/ropes/BodyRigid.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace QuorbelRope {
namespace {
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A particle whose BodyRigid lost its physics body (a crate blown up) holds nothing.
bool Lost(const Particle& p) {
    IBody* body = p.body.get();
    if (!body) return true;
    // Only a tie can lose its body separately from its component; a free particle is lost just
    // when the component itself is gone.
    auto* rigid = dynamic_cast<BodyRigid*>(body);
    return rigid && !rigid->body;
}
}  // namespace

void DynamicRope::Awake() {
    BuildChain();
}

void DynamicRope::BuildChain() {
    particles.clear();
    for (const Ref<GameObject>& object : spawnedObjects) {
        IBody* body = object ? object->GetComponent<IBody>() : nullptr;
        if (!body) {
            Log::Error("DynamicRope on '" + name() + "': a recorded particle object is " +
                       (object ? "'" + object->name() + "' without a body" : "missing") +
                       "; the chain goes on without it.");
            continue;
        }
        // A free particle starts where its object stands, so that a rope laid into a template
        // starts where the template is placed.
        if (auto* free = dynamic_cast<Body*>(body))
            free->position = object->transform()->position();
        // Rest length is two particle sizes here: a size of 0.1 gives springs of 0.2.
        Append(body, 2 * particleSize);
    }
}

Particle& DynamicRope::Append(IBody* body, float springLength) {
    particles.push_back(
        std::make_unique<Particle>(body, springLength, springConstant, frictionConstant));
    // Neighbours hold plain pointers to each other. These stay valid as the vector grows because
    // it moves the owning pointers, not the particles.
    Particle& added = *particles.back();
    if (particles.size() >= 2) {
        Particle& before = *particles[particles.size() - 2];
        before.SetNext(&added);
        added.SetPrevious(&before);
    }
    return added;
}

GameObject* DynamicRope::SpawnTie(Rigidbody2D* body) {
    GameObject* go = GameObject::Create("Body_" + body->gameObject()->name(), transform());
    // The tie object's own place does not matter, since BodyRigid reads the position from the
    // physics body.
    go->transform()->SetLocalPosition({});
    go->AddComponent<BodyRigid>()->SetBody(body);
    // Recorded like a free particle, so ClearRope destroys it and BuildChain can find it again.
    spawnedObjects.emplace_back(go);
    return go;
}

void DynamicRope::CreateRope(Rigidbody2D* from, Rigidbody2D* to) {
    if (!from) {
        Log::Error("DynamicRope.CreateRope on '" + name() + "' needs a body to hang from.");
        return;
    }
    // Written as a negated test so that NaN is refused too; the value is a divisor below.
    if (!(particleSize > 0)) {
        Log::Error("DynamicRope.CreateRope on '" + name() + "': particleSize " +
                   std::to_string(particleSize) + " must be above 0; no rope is built.");
        return;
    }
    // Runs only after the checks have passed, so a refused call leaves the present rope as it was.
    ClearRope();
    stopped_ = false;
    Vector2 start = from->position();
    // With no lower body the rope is laid straight down for ropeLength.
    Vector2 end = to ? to->position() : start + Vector2{0, -1} * ropeLength;
    float length = std::max(0.0f, to ? Vector2::Distance(start, end) : ropeLength);
    // For a length of 2.2 and a particle size of 0.5, 2.2 / 1 - 1 = 1.2 rounds up to 2 particles,
    // spaced 1.1 apart. A length of 1 gives 0 particles, and the outer max does the same for
    // anything shorter.
    int count = std::max(0, static_cast<int>(std::ceil(length / (2 * particleSize) - 1)));
    Vector2 dir = (end - start).normalized();
    // Without a free particle the tied ends are joined directly, one spring the whole length.
    float spacing = count > 0 ? length / static_cast<float>(count) : length;

    // The order of the Append calls is the order of the chain: upper tie, free particles, lower
    // tie. An end whose body is not set gets no tie and hangs free.
    if (upperConnect) Append(SpawnTie(upperConnect.get())->GetComponent<BodyRigid>(), spacing);
    for (int i = 0; i < count; ++i) {
        // The first free particle stands at start itself, and the last one a full spacing short of
        // the end.
        Vector2 at = start + dir * (spacing * static_cast<float>(i));
        GameObject* go = GameObject::Create("Body_" + std::to_string(i), transform());
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<Body>();
        body->position = at;
        body->velocity = {};
        body->mass = particleMass;
        spawnedObjects.emplace_back(go);
        Append(body, spacing);
    }
    if (lowerConnect) Append(SpawnTie(lowerConnect.get())->GetComponent<BodyRigid>(), spacing);
}

void DynamicRope::CreateTestRope() {
    // Passing the tied bodies themselves makes the laid line and the ties agree.
    CreateRope(upperConnect.get(), lowerConnect.get());
}

void DynamicRope::ClearRope() {
    // The particles refer to components on the spawned objects, so they go first.
    particles.clear();
    for (const Ref<GameObject>& object : spawnedObjects) {
        if (object) Object::Destroy(object.get());
    }
    spawnedObjects.clear();
}

void DynamicRope::LetGoOfLostBodies() {
    bool lost = false;
    for (const std::unique_ptr<Particle>& p : particles) {
        if (!Lost(*p)) continue;
        lost = true;
        // Neighbours are joined across the gap one particle at a time, which also works for a run
        // of lost ones. In A, X, Y, B with X and Y lost, removing X links A to Y, and removing Y
        // then links A to B.
        if (Particle* before = p->Previous()) before->SetNext(p->Next());
        if (Particle* after = p->Next()) after->SetPrevious(p->Previous());
    }
    // Erased only after the relinking, which still reads the lost particles' own links.
    if (lost) std::erase_if(particles, [](const std::unique_ptr<Particle>& p) { return Lost(*p); });
}

bool DynamicRope::Diverged() const {
    for (const std::unique_ptr<Particle>& p : particles) {
        if (!Finite(p->Position()) || !Finite(p->Velocity())) return true;
        auto* rigid = dynamic_cast<BodyRigid*>(p->body.get());
        // A tie refuses non-finite values, so its body still reads as finite; the flag is what
        // shows that the solver went wrong.
        if (rigid && rigid->refusedValue()) return true;
    }
    return false;
}

void DynamicRope::SubStep(float h, Vector2 gravity) {
    // Particles are solved and moved one after another, so a later one already sees the new place
    // of the one before it. Gravity is scaled by mass to make it a force, and air drag points
    // against the velocity and grows with it.
    for (const std::unique_ptr<Particle>& p : particles) {
        p->Solve(h);
        p->ApplyForce(gravity * p->Mass(), h);
        p->ApplyForce(-p->Velocity() * airFriction, h);
        p->Update(h);
    }
    // Constraints come after the whole chain has moved, so that they correct the final positions
    // of this sub-step.
    for (const std::unique_ptr<IConstrain>& c : constrains) c->Apply(particles, h);
}

void DynamicRope::FixedUpdate() {
    if (stopped_ || particles.empty()) return;
    // Has to come before the sub-steps, which would otherwise read bodies that no longer exist.
    LetGoOfLostBodies();
    int steps = iterations;
    if (steps < 1) {
        // The flag limits the message to one per component, since this runs every physics step.
        if (!warnedIterations_)
            Log::Error("DynamicRope on '" + name() + "': iterations " + std::to_string(steps) +
                       " is below 1; one sub-step a physics step is taken.");
        warnedIterations_ = true;
        steps = 1;
    }
    // A physics step of 0.02 s with 12 iterations gives sub-steps of about 0.0017 s. Shorter
    // sub-steps keep stiff springs stable but cost more passes over the chain.
    float h = Time::fixedDeltaTime() / static_cast<float>(steps);
    Vector2 gravity = Physics2D::gravity();
    for (int s = 0; s < steps; ++s) {
        SubStep(h, gravity);
        // Tested after each sub-step, so bad values are not carried through the remaining ones.
        if (Diverged()) {
            stopped_ = true;
            Log::Error("DynamicRope on '" + name() + "': its motion is no longer finite at " +
                       std::to_string(steps) +
                       " sub-steps a physics step; the rope stops. Stiff springs need more "
                       "iterations (12 hold the defaults).");
            return;
        }
    }
}

void DynamicRope::Reflect(TypeBuilder<DynamicRope>& b) {
    // The particles are left out because Awake rebuilds them from spawnedObjects, which is listed.
    b.Field("particleSize", &DynamicRope::particleSize)
        .Field("particleMass", &DynamicRope::particleMass)
        .Field("ropeLength", &DynamicRope::ropeLength)
        .Field("springConstant", &DynamicRope::springConstant)
        .Field("frictionConstant", &DynamicRope::frictionConstant)
        .Field("airFriction", &DynamicRope::airFriction)
        .Field("iterations", &DynamicRope::iterations)
        .Field("spawnedObjects", &DynamicRope::spawnedObjects)
        .Field("upperConnect", &DynamicRope::upperConnect)
        .Field("lowerConnect", &DynamicRope::lowerConnect);
    b.Method("CreateTestRope", &DynamicRope::CreateTestRope)
        .Method("ClearRope", &DynamicRope::ClearRope);
}

}  // namespace QuorbelRope
