/*
 * Fits a trampoline's sprites and collider to one width and throws the hero's ragdoll when it
 * lands. SetSize clamps the width and passes it to the parts that are set. OnCollisionEnter2D
 * plays the bounce animation and sound for any hard enough hit, then goes on for the player layer
 * alone, mirrors the ragdoll's direction about the pad's normal and hands CharacterThrower a
 * force. lastPlayerBounce spaces these throws.
 */
#include "content/props/TrampolineBehaviour.h"

#include "content/ragdoll/Ragdoll2D.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/framework/MotoroEngineExtensions.h"
#include "level/hero/CharacterThrower.h"

namespace {

void SetWidth(SpriteRenderer* sr, float width) {
    if (!sr) return;
    const Vector2 s = sr->size();
    // A sprite in Simple mode is drawn at its own size, so it is switched to Sliced for the width
    // to show. Other modes are kept.
    if (sr->drawMode() == SpriteDrawMode::Simple) sr->SetDrawMode(SpriteDrawMode::Sliced);
    sr->SetSize({width, s.y});
}

}  // namespace

void TrampolineBehaviour::Start() {
    // Passing the field through SetSize also clamps it: the default 1.2 lies below the minimum of
    // 2 and becomes 2.
    SetSize(trampolineSize);
}

void TrampolineBehaviour::SetSize(float newSize) {
    trampolineSize = Mathf::Clamp(newSize, minTrampolineSize, maxTrampolineSize);
    SetWidth(topSpriteRenderer.get(), trampolineSize + topSpriteSizeOffset);
    SetWidth(frameSpriteRenderer.get(), trampolineSize);
    SetWidth(springSpriteRenderer.get(), trampolineSize + springSpriteSizeOffset);
    if (bouncyCollider) bouncyCollider->SetSize({trampolineSize, bouncyCollider->size().y});
}

void TrampolineBehaviour::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.relativeVelocity().magnitude() > 0.5f) {
        if (animator) animator->SetTrigger("Bounce");
        if (trampolineSound) trampolineSound->Play();
    }
    const float now = Time::realtimeSinceStartup();
    // A ragdoll can touch the pad with several colliders in one landing, and this delay makes them
    // count as one throw. It uses real time, so slowed game time does not stretch it.
    if (std::fabs(now - lastPlayerBounce) <= playerBounceDelay) return;
    GameObject* other = collision.gameObject();
    if (!other || !MotoroEngineExtensions::Contains(playerLayer, other->layer())) return;
    // The collider that hit may belong to a limb, so both components are looked up through its
    // parents.
    auto* ragdoll = other->GetComponentInParent<Ragdoll2D>();
    auto* thrower = other->GetComponentInParent<CharacterThrower>();
    if (!ragdoll || !thrower || collision.contactCount() == 0) return;
    const Vector2 u = ragdoll->Velocity().normalized();
    const Vector2 n = transform()->up().normalized();
    // Contacts arrive after the solver: a body it has already turned off the pad keeps its
    // way out instead of being mirrored back into the pad.
    const float along = Vector2::Dot(u, n);
    // With n (0, 1) and u (0.6, -0.8), along is -0.8 and r becomes (0.6, 0.8): the sideways part
    // stays and the part into the pad is reversed.
    const Vector2 r = along < 0 ? u - n * (2 * along) : u;
    const ContactPoint2D contact = collision.GetContact(0);
    const float s = contact.relativeVelocity.magnitude();
    const float bounciness = bouncyCollider ? bouncyCollider->bounciness() : 0.0f;
    // Mass times speed over one fixed step is the force that gives that speed within the step. At
    // speed 10, mass 5, a step of 0.02 s and bounciness 0.8 it is 10 * 5 / 0.02 * 0.8 = 2000,
    // enough for a speed of 8. Without a collider, bounciness and force are zero.
    const Vector2 force = r * (s * ragdoll->TotalMass() / Time::fixedDeltaTime() * bounciness);
    thrower->ThrowCharacter(force, contact.point);
    // Recorded after a throw, so hits that returned early do not start the delay.
    lastPlayerBounce = now;
}

void TrampolineBehaviour::Reflect(TypeBuilder<TrampolineBehaviour>& b) {
    b.Field("minTrampolineSize", &TrampolineBehaviour::minTrampolineSize)
        .Field("maxTrampolineSize", &TrampolineBehaviour::maxTrampolineSize)
        .Field("trampolineSize", &TrampolineBehaviour::trampolineSize)
        .Field("topSpriteSizeOffset", &TrampolineBehaviour::topSpriteSizeOffset)
        .Field("springSpriteSizeOffset", &TrampolineBehaviour::springSpriteSizeOffset)
        .Field("bouncyCollider", &TrampolineBehaviour::bouncyCollider)
        .Field("topSpriteRenderer", &TrampolineBehaviour::topSpriteRenderer)
        .Field("frameSpriteRenderer", &TrampolineBehaviour::frameSpriteRenderer)
        .Field("springSpriteRenderer", &TrampolineBehaviour::springSpriteRenderer)
        .Field("animator", &TrampolineBehaviour::animator)
        .Field("playerLayer", &TrampolineBehaviour::playerLayer)
        .Field("playerBounceDelay", &TrampolineBehaviour::playerBounceDelay)
        .Field("trampolineSound", &TrampolineBehaviour::trampolineSound)
        .Method("SetSize", &TrampolineBehaviour::SetSize);
}
