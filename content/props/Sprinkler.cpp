/*
 * Models a water jet as a chain of straight stretches along a ballistic arc and mirrors the
 * velocity of bodies that move into it. Awake computes the arc once, relative to the nozzle, and
 * FixedUpdate walks it outward, sweeping a circle along the stretches that hold water. Switching
 * changes the particle emission at once and records an age in togglePoints; those ages tell
 * FixedUpdate where along the arc the water begins or ends. Update runs the optional on and off
 * cycle.
 */
#include "content/props/Sprinkler.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

void Sprinkler::Awake() {
    float gravityModifier = 1;
    if (particles) {
        particles->main.startSpeed = waterSpeed;
        particles->main.startLifetime = lifeTime;
        gravityModifier = particles->main.gravityModifier;
    }
    timeStep = lifeTime / steps;
    // Downward gravity is negative in y, so the sign is turned here and the arc formula subtracts
    // the result.
    gravity = -(Physics2D::gravity().y * gravityModifier);
    originTransform = particles ? particles->transform() : transform();
    const Vector2 up = originTransform->up();
    for (int k = 0; k <= steps; ++k) {
        float t = timeStep * static_cast<float>(k);
        // With up (0, 1), waterSpeed 6 and gravity 10, the point at t = 0.5 is 3 - 1.25 = 1.75
        // above the nozzle. The points are offsets, so TestStretch adds the nozzle's current
        // position.
        scanPoints[static_cast<size_t>(k)] = {up.x * waterSpeed * t,
                                              up.y * waterSpeed * t - gravity * t * t / 2};
    }
    if (particles && particles->transform()->childCount() > 0)
        detailParticles =
            particles->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
    togglePoints.clear();
    if (startDisabled) {
        // Set directly instead of through SetEnabledState, which would record a switch although no
        // water is in the air yet.
        SetEmission(false);
        isEnabled = false;
        enabledTimer = disabledTime;
    } else {
        enabledTimer = enabledTime;
        // A switch of age 0 makes the first stream grow from the nozzle; with an empty list the
        // whole arc would count as wet at once.
        togglePoints.push_back(0);
    }
}

void Sprinkler::SetEmission(bool on) {
    if (particles) particles->emission.enabled = on;
    if (detailParticles) detailParticles->emission.enabled = on;
}

void Sprinkler::SetEnabledState(bool enabled) {
    if (enabled == isEnabled) return;
    SetEmission(enabled);
    isEnabled = enabled;
    togglePoints.insert(togglePoints.begin(), 0.0f);
}

void Sprinkler::SetLifeTime(float newLifeTime) {
    lifeTime = newLifeTime;
    timeStep = newLifeTime / steps;
}

void Sprinkler::Update() {
    if (!useTurnOnOff) return;
    enabledTimer -= Time::deltaTime();
    if (enabledTimer > 0) return;
    SetEnabledState(!isEnabled);
    // The timer restarts with the full length of the new phase; time overrun in the last frame is
    // not carried over.
    enabledTimer = isEnabled ? enabledTime : disabledTime;
}

bool Sprinkler::TestStretch(int k) {
    const Vector2 origin =
        originTransform ? Vector2(originTransform->position()) : Vector2(transform()->position());
    const Vector2 a = origin + scanPoints[static_cast<size_t>(k - 1)];
    const Vector2 d = scanPoints[static_cast<size_t>(k)] - scanPoints[static_cast<size_t>(k - 1)];
    const float length = d.magnitude();
    // Two equal points give no direction, and the divisions by length below need it above zero.
    if (length <= 0) return false;
    // A mirror at the water keeps a shot's speed; only a body moving into the water turns, so
    // one still touching it after its turn is not sent back in.
    const Vector2 n = Vector2(d.y, -d.x) * (1.0f / length);
    for (const RaycastHit2D& hit :
         Physics2D::CircleCastAll(a, collisionRadius, d * (1.0f / length), length, bulletMask)) {
        Rigidbody2D* body = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
        if (!body) continue;
        // Takes the normal that points from the water towards the body, so a negative dot product
        // with the velocity means the body is closing in, whichever side it is on.
        Vector2 side = Vector2::Dot(body->position() - a, n) >= 0 ? n : n * -1.0f;
        Vector2 v = body->velocity();
        float into = Vector2::Dot(v, side);
        if (into >= 0) continue;
        // With side (1, 0) and velocity (-4, 1), into is -4 and the result is (4, 1): the part
        // along the water is kept and the part across it is reversed.
        body->SetVelocity(v - side * (2 * into));
        return true;
    }
    return false;
}

// Starts from the present state at the nozzle and flips it at each recorded switch on the way out.
// For a jet switched on 0.35 s ago with a timeStep of 0.1, stretches 1 to 3 are wet and the
// fourth, at 0.4, flips to dry. The walk ends at the first stretch that turns a body, so one call
// turns at most one.
void Sprinkler::FixedUpdate() {
    bool on = isEnabled;
    size_t i = 0;
    for (int k = 1; k <= steps; ++k) {
        if (i < togglePoints.size() && timeStep * static_cast<float>(k) >= togglePoints[i]) {
            ++i;
            on = !on;
        }
        if (!on) continue;
        if (TestStretch(k)) break;
    }
    const float dt = Time::fixedDeltaTime();
    for (float& age : togglePoints) age += dt;
    // A switch as old as lifeTime has passed the end of the arc and no longer divides it.
    std::erase_if(togglePoints, [this](float age) { return age >= lifeTime; });
}

void Sprinkler::Reflect(TypeBuilder<Sprinkler>& b) {
    b.Field("particles", &Sprinkler::particles)
        .Field("waterSpeed", &Sprinkler::waterSpeed)
        .Field("lifeTime", &Sprinkler::lifeTime)
        .Field("bulletMask", &Sprinkler::bulletMask)
        .Field("startDisabled", &Sprinkler::startDisabled)
        .Field("useTurnOnOff", &Sprinkler::useTurnOnOff)
        .Field("enabledTime", &Sprinkler::enabledTime)
        .Field("disabledTime", &Sprinkler::disabledTime)
        .Field("collisionRadius", &Sprinkler::collisionRadius)
        .Method("ToggleSprinkler", &Sprinkler::ToggleSprinkler)
        .Method("SetEnabledState", &Sprinkler::SetEnabledState)
        .Method("SetLifeTime", &Sprinkler::SetLifeTime);
}
