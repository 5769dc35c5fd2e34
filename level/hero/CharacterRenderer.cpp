/*
 * Prepares the hero's picture once, at the first frame, and afterwards plays animator states on
 * request. Start fits the camera to the canvas, plays the opening animation through
 * AnimateCharacter, and then restarts the listed objects.
 */
#include "level/hero/CharacterRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void CharacterRenderer::Start() {
    if (camera) {
        // The size is multiplied in place, so running this twice would scale it twice. A size of 5
        // under a scale factor of 2 becomes 10.
        if (Canvas* canvas = GetComponentInParent<Canvas>(true))
            camera->SetOrthographicSize(camera->orthographicSize() * canvas->scaleFactor());
    }
    if (!AwakeAnimationName.empty()) AnimateCharacter(AwakeAnimationName);
    for (const Ref<GameObject>& go : refreshObjects) {
        if (!go) continue;
        // Switching on an object that is already active would change nothing, so it goes off
        // first. One that began inactive ends up active too.
        go->SetActive(false);
        go->SetActive(true);
    }
}

void CharacterRenderer::AnimateCharacter(const std::string& animationName) {
    if (!CharacterAnimator) {
        Log::Warning("CharacterRenderer on '" + gameObject()->name() + "' has no animator for '" +
                     animationName + "'");
        return;
    }
    CharacterAnimator->Play(animationName);
}

void CharacterRenderer::Reflect(TypeBuilder<CharacterRenderer>& b) {
    using C = CharacterRenderer;
    b.Field("camera", &C::camera)
        .Field("CharacterAnimator", &C::CharacterAnimator)
        .Field("AwakeAnimationName", &C::AwakeAnimationName)
        .Field("refreshObjects", &C::refreshObjects);
    b.Method("AnimateCharacter", &C::AnimateCharacter);
}
