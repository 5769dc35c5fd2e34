#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "level/tutorial/TutorialGameObject.h"

class Canvas;
class CanvasGroup;

// An overlay, on a canvas of its own, that dims the whole UI but chosen objects: those are
// lifted above it, visible and touchable, while the overlay takes every other touch. One
// grey-out at a time: a new one first undoes the last.
class TutorialGreyOut : public MonoBehaviour {
public:
    static constexpr float FadeTime = 0.5f;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    std::vector<TutorialGameObject> visibleObjects;

    void GreyoutExceptObjects(const std::vector<Ref<GameObject>>& exceptions);
    void RevertOrderInLayer();
    void FadePanel(bool fadesIn);
    void FadingTween(float value);

    static void Reflect(TypeBuilder<TutorialGreyOut>& b);

private:
    uint64_t fade_ = 0;
};
