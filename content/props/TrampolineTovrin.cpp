/*
 * Shows a trampoline being squashed and resized; it applies no force itself. Something entering
 * the trigger faster than 0.5 starts Bounce, which shows the squashed sprite for a moment and then
 * the normal one, while a slower arrival just shows the squashed sprite. SetSize gives the sprite
 * and both colliders one clamped width.
 */
#include "content/props/TrampolineTovrin.h"

#include "engine/data/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void TrampolineTovrin::Awake() {
    detectionCollider = GetComponent<BoxCollider2D>();
    bouncingCollider = GetComponentInChildren<BoxCollider2D>(true);
    SRenderer = GetComponentInChildren<SpriteRenderer>(true);
}

void TrampolineTovrin::Show(const std::shared_ptr<Sprite>& sprite) {
    // A missing sprite leaves the present picture in place.
    if (SRenderer && sprite) SRenderer->SetSprite(sprite);
}

void TrampolineTovrin::OnTriggerEnter2D(Collider2D* other) {
    Rigidbody2D* body = other ? other->attachedRigidbody() : nullptr;
    // An arrival without a rigid body counts as speed 0 and takes the slow branch.
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    if (speed > 0.5f) {
        if (!isBouncing) StartCoroutine(Bounce());
    } else {
        Show(SquashedSprite);
    }
}

Routine TrampolineTovrin::Bounce() {
    // Set before the wait, so fast arrivals during the next 0.1 seconds do not start a second
    // routine whose end would overlap this one.
    isBouncing = true;
    Show(SquashedSprite);
    co_await WaitForSeconds{0.1f};
    Show(NormalSprite);
    isBouncing = false;
}

void TrampolineTovrin::SetSize(float newSize) {
    trampolineSize = Mathf::Clamp(newSize, minTrampolineSize, maxTrampolineSize);
    if (SRenderer) {
        const Vector2 s = SRenderer->size();
        if (SRenderer->drawMode() == SpriteDrawMode::Simple)
            SRenderer->SetDrawMode(SpriteDrawMode::Sliced);
        SRenderer->SetSize({trampolineSize, s.y});
    }
    // Each box keeps its own height, and one that Awake did not find is skipped.
    for (BoxCollider2D* box : {bouncingCollider.get(), detectionCollider.get()})
        if (box) box->SetSize({trampolineSize, box->size().y});
}

void TrampolineTovrin::Reflect(TypeBuilder<TrampolineTovrin>& b) {
    b.Field("trampolineSize", &TrampolineTovrin::trampolineSize)
        .Field("minTrampolineSize", &TrampolineTovrin::minTrampolineSize)
        .Field("maxTrampolineSize", &TrampolineTovrin::maxTrampolineSize)
        .Field("bounceOffset", &TrampolineTovrin::bounceOffset)
        .Field("NormalSprite", &TrampolineTovrin::NormalSprite)
        .Field("SquashedSprite", &TrampolineTovrin::SquashedSprite)
        .Method("SetSize", &TrampolineTovrin::SetSize);
}
