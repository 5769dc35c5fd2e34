/*
 * Cuts a particle effect loose from its parent and optionally schedules its removal and stops its
 * emission. Awake must have run first, as it finds the particle system the other methods use.
 */
#include "content/effects/ParticleDetacher.h"

#include "engine/data/Reflect.h"
#include "engine/render/ParticleSystem.h"

void ParticleDetacher::Awake() {
    particles = GetComponent<ParticleSystem>();
}

void ParticleDetacher::Detach() {
    transform()->SetParent(nullptr, true);
    if (destroyAfter) {
        if (!particles) Log::Error("ParticleDetacher on '" + name() + "' has no particle system.");
        // A system with a duration of 2 goes 2 seconds after detaching; without a system the delay
        // is 0.
        Object::Destroy(gameObject(), particles ? particles->main.duration : 0);
    }
    if (stopEmitting && particles) particles->emission.enabled = false;
}

void ParticleDetacher::PlayAndDetach() {
    if (particles) particles->Play();
    Detach();
}

void ParticleDetacher::Reflect(TypeBuilder<ParticleDetacher>& b) {
    b.Field("stopEmitting", &ParticleDetacher::stopEmitting)
        .Field("destroyAfter", &ParticleDetacher::destroyAfter);
    b.Method("Detach", &ParticleDetacher::Detach)
        .Method("PlayAndDetach", &ParticleDetacher::PlayAndDetach);
}
