/*
 * Simulates flat particles and hands the renderer a world-space copy of them. Update feeds the
 * frame time to Simulate, which moves the particles in live_, drops the expired ones, lets
 * EmitOverTime spawn new ones and ends with Publish, which rebuilds out_. playing_ and emitting_
 * are separate because a cycle may be over while its particles still fly. A change to live_ has to
 * be followed by Publish, or the renderer goes on drawing the old list.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/data/Reflect.h"

#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

namespace {
// The physics world's gravity; particles do not ask the physics module for it.
constexpr Vector2 kGravity{0, -9.81f};
}  // namespace

void ParticleSystemBurst::Reflect(TypeBuilder<ParticleSystemBurst>& b) {
    b.Field("time", &ParticleSystemBurst::time)
        .Field("count", &ParticleSystemBurst::count)
        .Field("cycleCount", &ParticleSystemBurst::cycleCount)
        .Field("repeatInterval", &ParticleSystemBurst::repeatInterval);
}

void ParticleSystemMain::Reflect(TypeBuilder<ParticleSystemMain>& b) {
    b.Field("duration", &ParticleSystemMain::duration)
        .Field("loop", &ParticleSystemMain::loop)
        .Field("startDelay", &ParticleSystemMain::startDelay)
        .Field("startLifetime", &ParticleSystemMain::startLifetime)
        .Field("startSpeed", &ParticleSystemMain::startSpeed)
        .Field("startSize", &ParticleSystemMain::startSize)
        .Field("startRotation", &ParticleSystemMain::startRotation)
        .Field("startColor", &ParticleSystemMain::startColor)
        .Field("gravityModifier", &ParticleSystemMain::gravityModifier)
        .Field("simulationSpace", &ParticleSystemMain::simulationSpace)
        .Field("playOnAwake", &ParticleSystemMain::playOnAwake)
        .Field("maxParticles", &ParticleSystemMain::maxParticles);
}

void ParticleSystemEmission::Reflect(TypeBuilder<ParticleSystemEmission>& b) {
    b.Field("enabled", &ParticleSystemEmission::enabled)
        .Field("rateOverTime", &ParticleSystemEmission::rateOverTime)
        .Field("bursts", &ParticleSystemEmission::bursts);
}

void ParticleSystemShape::Reflect(TypeBuilder<ParticleSystemShape>& b) {
    b.Field("enabled", &ParticleSystemShape::enabled)
        .Field("shapeType", &ParticleSystemShape::shapeType)
        .Field("angle", &ParticleSystemShape::angle)
        .Field("radius", &ParticleSystemShape::radius)
        .Field("radiusThickness", &ParticleSystemShape::radiusThickness)
        .Field("arc", &ParticleSystemShape::arc)
        .Field("scale", &ParticleSystemShape::scale);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& b) {
    b.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("sortingLayerName", &ParticleSystem::sortingLayerName)
        .Field("sortingOrder", &ParticleSystem::sortingOrder);
    // Play is overloaded, so the cast picks the version without arguments.
    b.Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play));
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // A system whose cycle has ended but whose particles still fly is not skipped: it starts a
        // new cycle and keeps those particles.
        if (ps->playing_ && ps->emitting_) continue;
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->freshCycle_ = true;
        ps->time_ = 0;
        ps->rateCarry_ = 0;
        ps->delayLeft_ = std::max(0.0f, ps->main.startDelay);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Without the clear, the live particles stay in live_ and Simulate goes on ageing them
        // until they expire.
        ps->playing_ = false;
        ps->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            ps->live_.clear();
            ps->Publish();
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->live_.clear();
        ps->Publish();
    }
}

void ParticleSystem::Emit(int count) {
    // Skips the start delay and the emission settings, but Spawn still applies the maxParticles
    // limit.
    Spawn(count);
    Publish();
}

// A system is always seen: like a world text, it brings its renderer.
void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>())
        gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Starts this system alone, since a child system runs its own OnEnable and follows its own
    // playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

float ParticleSystem::Uniform(float lo, float hi) {
    // Seeded on first use from the instance ID, so systems with different IDs do not all repeat
    // one sequence.
    if (!seeded_) {
        rng_.seed(static_cast<unsigned>(GetInstanceID()) * 2654435761u + 1);
        seeded_ = true;
    }
    return lo + (hi - lo) * std::uniform_real_distribution<float>(0, 1)(rng_);
}

void ParticleSystem::Spawn(int count) {
    // With maxParticles 1000 and 990 alive, a request for 30 spawns 10. When the limit is already
    // exceeded or count is negative, the loop below does not run.
    count = std::min(count, std::max(0, main.maxParticles - static_cast<int>(live_.size())));
    bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Transform* tr = transform();
    for (int i = 0; i < count; ++i) {
        Vector2 pos{}, dir{0, 1};
        if (shape.enabled && shape.shapeType == ParticleSystemShapeType::Circle) {
            float a = Uniform(0, shape.arc) * Mathf::Deg2Rad;
            dir = {std::cos(a), std::sin(a)};
            // The square root spreads particles evenly over the area instead of crowding the
            // centre: with thickness 1, a draw of 0.25 lands at half the radius, which encloses a
            // quarter of the disc. With thickness 0, inner is 1 and each particle starts on the
            // edge.
            float inner = 1 - Mathf::Clamp01(shape.radiusThickness);
            pos = dir * (shape.radius * std::sqrt(Uniform(inner * inner, 1)));
        } else if (shape.enabled) {
            // One draw sets both place and lean, so the cone fans out: with angle 25 and radius 1,
            // u = 1 starts at x = 1 leaning 25 degrees towards +x, and u = 0 goes straight up from
            // the centre.
            float u = Uniform(-1, 1);
            float lean = u * shape.angle * Mathf::Deg2Rad;
            dir = {std::sin(lean), std::cos(lean)};
            pos = {u * shape.radius, 0};
        }
        // Scales the start position only; the direction keeps its angle.
        if (shape.enabled) pos = {pos.x * shape.scale.x, pos.y * shape.scale.y};
        Live p;
        // World particles are placed once, here, and no longer follow the object. Local ones stay
        // in its space until Publish.
        p.position = world ? Vector2(tr->TransformPoint(pos)) : pos;
        p.velocity = (world ? tr->TransformDirection(dir) : dir) * main.startSpeed;
        // Kept above zero so that a particle is not already expired at age 0.
        p.lifetime = std::max(main.startLifetime, 1e-4f);
        p.size = main.startSize;
        p.rotation = main.startRotation;
        p.color = main.startColor;
        live_.push_back(p);
    }
}

void ParticleSystem::EmitOverTime(float dt) {
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the step beyond the delay still emits: 0.05 s left and a step of 0.08 s
        // leave 0.03 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float before = time_;
    // The first step of a cycle includes its starting instant, or a burst at time 0 would be
    // missed. Later steps exclude it, as the step before has already covered that instant.
    bool inclusive = freshCycle_;
    freshCycle_ = false;
    time_ += dt;
    float end = std::min(time_, main.duration);
    if (emission.enabled) {
        // Fractions carry over between steps: at 10 per second and 0.016 s a step adds 0.16, so
        // the seventh reaches 1.12, spawns one and keeps 0.12. The inner min makes the span zero,
        // not negative, if duration was cut below the current time.
        rateCarry_ += emission.rateOverTime * (end - std::min(before, end));
        int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Spawn(n);
        for (const ParticleSystemBurst& burst : emission.bursts) {
            // A cycleCount below 1 still fires once. Time 1, cycleCount 3 and repeatInterval 0.5
            // give bursts at 1, 1.5 and 2.
            for (int c = 0; c < std::max(1, burst.cycleCount); ++c) {
                float at = burst.time + static_cast<float>(c) * burst.repeatInterval;
                if ((at > before || (inclusive && at >= before)) && at <= end) Spawn(burst.count);
            }
        }
    }
    if (time_ >= main.duration) {
        // The overshoot runs in the next cycle: with duration 5, a time of 5.02 passes on 0.02.
        // The call repeats if the rest spans several cycles, and a duration of 0 must not loop
        // because the rest would never shrink.
        if (main.loop && main.duration > 0) {
            float rest = time_ - main.duration;
            time_ = 0;
            freshCycle_ = true;
            if (rest > 0) EmitOverTime(rest);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    Vector2 g = kGravity * main.gravityModifier;
    // Gravity points down in the world, so for local particles it is turned into the object's
    // frame.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        g = transform()->InverseTransformDirection(g);
    for (Live& p : live_) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest at -9.81 and 0.1 s, the particle moves -0.0981.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission so that their places under maxParticles are free again.
    // New ones are first moved in the next step.
    std::erase_if(live_, [](const Live& p) { return p.age >= p.lifetime; });
    if (playing_ && emitting_) EmitOverTime(dt);
    // Checked after emission, so particles spawned by the last step of a cycle keep the system
    // playing.
    if (playing_ && !emitting_ && !main.loop && live_.empty()) playing_ = false;
    Publish();
}

void ParticleSystem::Publish() {
    out_.resize(live_.size());
    bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix2D& m = transform()->localToWorldMatrix();
    for (size_t i = 0; i < live_.size(); ++i) {
        const Live& p = live_[i];
        out_[i] = {local ? m.MultiplyPoint(p.position) : p.position, p.size, p.rotation, p.color};
    }
}
