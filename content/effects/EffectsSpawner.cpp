/*
 * Creates an effect at a spawn point after pulling that point into the camera's view. Each axis is
 * clamped on its own around the camera's centre, while z stays that of the spawn point. With no
 * camera in the scene the point is used as it is.
 */
#include "content/effects/EffectsSpawner.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kSideInset = 2.5f;
constexpr float kTopBottomInset = 2;

// A view narrower than both insets has no allowed band: its middle is the nearest point.
float ClampInto(float value, float center, float halfExtent, float inset) {
    float room = halfExtent - inset;
    // Also keeps the bounds below in order, as std::clamp is undefined when the lower one exceeds
    // the upper.
    if (room <= 0) return center;
    return std::clamp(value, center - room, center + room);
}
}  // namespace

void EffectsSpawner::SpawnEffect() {
    if (!effectPrefab || !spawnPosition) {
        Log::Error("EffectsSpawner on '" + name() + "' needs an effect and a spawn point.");
        return;
    }
    Vector3 at = spawnPosition->position();
    if (auto* camera = Object::FindObjectOfType<Camera>()) {
        float h = camera->orthographicSize();
        Vector3 c = camera->transform()->position();
        // The orthographic size is half the view's height, so the half width is that times the
        // aspect. With size 5 and aspect 2 it is 10, which leaves x within 7.5 of the camera.
        at.x = ClampInto(at.x, c.x, h * camera->aspect(), kSideInset);
        at.y = ClampInto(at.y, c.y, h, kTopBottomInset);
    }
    Instantiate(effectPrefab, at, 0);
}

void EffectsSpawner::Reflect(TypeBuilder<EffectsSpawner>& b) {
    b.Field("effectPrefab", &EffectsSpawner::effectPrefab)
        .Field("spawnPosition", &EffectsSpawner::spawnPosition);
    b.Method("SpawnEffect", &EffectsSpawner::SpawnEffect);
}
