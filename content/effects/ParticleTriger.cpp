/*
 * Polls the keyboard each frame and creates a test effect on a key press, in development builds
 * only. The template is checked after the key, so a missing one is logged once per press and not
 * every frame.
 */
#include "content/effects/ParticleTriger.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

void ParticleTriger::Update() {
    // Players must never set off test effects from the keyboard.
    if (!Application::isDevelopmentBuild() || !Input::GetKeyDown(KeyCode::A)) return;
    if (!explosionPrefab) {
        Log::Error("ParticleTriger on '" + name() + "' has no effect template.");
        return;
    }
    if (GameObject* effect = Instantiate(explosionPrefab))
        effect->transform()->SetLocalPosition({0, 0, 0});
}

void ParticleTriger::Reflect(TypeBuilder<ParticleTriger>& b) {
    b.Field("explosionPrefab", &ParticleTriger::explosionPrefab);
}
