/*
 * Fades a list of sprites with one shared tween, restarted at each enable. The tween feeds
 * SetAlpha while it runs and calls Faded when it completes, which may destroy the sprites'
 * objects. Both skip sprites that are already gone.
 */
#include "content/effects/SpriteDisapearer.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/render/SpriteRenderer.h"

void SpriteDisapearer::OnEnable() {
    // A fade left running from an earlier enable would fight the new one.
    Tween::CancelAll(this);
    // The tween is tied to this component, which is what lets the CancelAll above find it at the
    // next enable.
    Tween::Value(this, 1.0f, 0.0f, dissapearTime)
        .SetDelay(dissapearDelay)
        .SetEase(Ease::Linear)
        .SetOnUpdate([this](float alpha) { SetAlpha(alpha); })
        .SetOnComplete([this] { Faded(); });
}

void SpriteDisapearer::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : spritesToDissapear) {
        if (!sprite) continue;
        Color c = sprite->color();
        // Only alpha is replaced, so the tint survives. A sprite's own alpha of 0.5 is lost, since
        // the fade runs from 1.
        c.a = alpha;
        sprite->SetColor(c);
    }
}

void SpriteDisapearer::Faded() {
    if (!DestroyAfterFade) return;
    for (const Ref<SpriteRenderer>& sprite : spritesToDissapear) {
        if (sprite) Object::Destroy(sprite->gameObject());
    }
}

void SpriteDisapearer::Reflect(TypeBuilder<SpriteDisapearer>& b) {
    b.Field("spritesToDissapear", &SpriteDisapearer::spritesToDissapear)
        .Field("dissapearDelay", &SpriteDisapearer::dissapearDelay)
        .Field("dissapearTime", &SpriteDisapearer::dissapearTime)
        .Field("DestroyAfterFade", &SpriteDisapearer::DestroyAfterFade);
}
