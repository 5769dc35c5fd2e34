/*
 * Runs three independent tweens from 0 to 1, each calling a step method that places the picture,
 * tints the background and grid, or sets the texts' alpha. Start works out both ends of the slide
 * before any step moves the picture, then applies progress 0 by hand. The tweens find their steps
 * by the names registered in Reflect, so a step must be renamed in both places.
 */
#include "level/panels/WorldBeginAnimation.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void WorldBeginAnimation::Start() {
    if (generalImage) {
        // The laid-out position is where the slide ends, so it has to be read before the first
        // step overwrites it.
        generalDestination = generalImage->anchoredPosition();
        Rect r = generalImage->rect();
        // The start is measured from the anchor, not from the destination: a 400 by 300 picture
        // starts at (400, -300) wherever it ends.
        generalStartPosition = {r.width, -r.height};
    }
    Tween::Value(this, 0.0f, 1.0f, generalAnimationTime)
        .SetEase(Ease::OutSine)
        .SetOnUpdate(this, "GeneralAnimationStep");
    Tween::Value(this, 0.0f, 1.0f, lightAnimationTime)
        .SetDelay(lightDelay)
        .SetEase(Ease::OutSine)
        .SetOnUpdate(this, "LightAnimationStep");
    Tween::Value(this, 0.0f, 1.0f, textAnimationTime)
        .SetDelay(textAnimationDelay)
        .SetEase(Ease::OutSine)
        .SetOnUpdate(this, "TextAnimationStep");
    // The first frame already shows the start.
    GeneralAnimationStep(0);
    // These two also cover the delays, during which the start colours and the transparent texts
    // have to show.
    LightAnimationStep(0);
    TextAnimationStep(0);
}

void WorldBeginAnimation::GeneralAnimationStep(float progress) {
    if (!generalImage) return;
    float p = Mathf::Clamp01(progress);
    generalImage->SetAnchoredPosition(generalStartPosition +
                                      (generalDestination - generalStartPosition) * p);
    // Turns from -45 degrees to upright along with the slide: at p = 0.5 the angle is -22.5.
    generalImage->transform()->SetLocalEulerAngles({0, 0, -45 + 45 * p});
}

void WorldBeginAnimation::LightAnimationStep(float progress) {
    float p = Mathf::Clamp01(progress);
    if (backgroundImage)
        backgroundImage->SetColor(Color::Lerp(backgroundStartColor, backgroundEndColor, p));
    if (gridImage) gridImage->SetColor(Color::Lerp(gridStartColor, gridEndColor, p));
}

void WorldBeginAnimation::TextAnimationStep(float progress) {
    for (const Ref<Text>& text : texts) {
        if (!text) continue;
        Color c = text->color();
        // Only the alpha is replaced: the text keeps its own colour, but an alpha set in the
        // content is lost.
        c.a = progress;
        text->SetColor(c);
    }
}

void WorldBeginAnimation::Reflect(TypeBuilder<WorldBeginAnimation>& b) {
    using A = WorldBeginAnimation;
    b.Field("texts", &A::texts)
        .Field("backgroundImage", &A::backgroundImage)
        .Field("gridImage", &A::gridImage)
        .Field("generalImage", &A::generalImage)
        .Field("backgroundStartColor", &A::backgroundStartColor)
        .Field("backgroundEndColor", &A::backgroundEndColor)
        .Field("gridStartColor", &A::gridStartColor)
        .Field("gridEndColor", &A::gridEndColor)
        .Field("generalAnimationTime", &A::generalAnimationTime)
        .Field("lightAnimationTime", &A::lightAnimationTime)
        .Field("lightDelay", &A::lightDelay)
        .Field("textAnimationTime", &A::textAnimationTime)
        .Field("textAnimationDelay", &A::textAnimationDelay);
    b.Method("GeneralAnimationStep", &A::GeneralAnimationStep)
        .Method("LightAnimationStep", &A::LightAnimationStep)
        .Method("TextAnimationStep", &A::TextAnimationStep);
}
