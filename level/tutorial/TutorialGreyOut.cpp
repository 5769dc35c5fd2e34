/*
 * Dims the UI by fading in an overlay and sorting the chosen objects above it.
 * GreyoutExceptObjects records each object's canvas state in visibleObjects before it changes
 * anything; RevertOrderInLayer works from that record, restoring old orders or removing added
 * components, and then empties it. Both share one fade, so a revert can interrupt a grey-out
 * midway.
 */
#include "level/tutorial/TutorialGreyOut.h"

#include "engine/anim/Tween.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

namespace {
// The object's own component of that kind, passing over one already on its way out (a
// canvas a revert just removed goes only at the end of the frame).
template <class T>
T* Own(GameObject* go) {
    for (T* c : go->GetComponents<T>())
        if (!c->IsDestroyRequested()) return c;
    return nullptr;
}
}  // namespace

void TutorialGreyOut::GreyoutExceptObjects(const std::vector<Ref<GameObject>>& exceptions) {
    // Has to come before the recording below: an object in both the old and the new set would
    // otherwise have its lifted order stored as its original one.
    RevertOrderInLayer();
    if (!canvas || !canvasGroup) {
        Log::Error("TutorialGreyOut on '" + gameObject()->name() +
                   "' needs its canvas and canvas group.");
        return;
    }
    canvasGroup->SetBlocksRaycasts(true);
    for (const Ref<GameObject>& go : exceptions) {
        if (!go) continue;
        Canvas* own = Own<Canvas>(go.get());
        visibleObjects.emplace_back(go.get(), own != nullptr, own ? own->sortingOrder() : 0);
    }
    FadePanel(true);
    int order = canvas->sortingOrder();
    for (size_t i = 0; i < visibleObjects.size(); ++i) {
        GameObject* go = visibleObjects[i].gameObject.get();
        // Each object gets an order of its own above the overlay, in list order: with the overlay
        // at 100, the first gets 101 and the second 102.
        int lifted = order + static_cast<int>(i) + 1;
        if (visibleObjects[i].hadCanvas) {
            Own<Canvas>(go)->SetSortingOrder(lifted);
            continue;
        }
        auto* added = go->AddComponent<Canvas>();
        // The override makes the nested canvas sort by its own order instead of its parent's.
        added->SetOverrideSorting(true);
        added->SetSortingOrder(lifted);
        // Graphics on the added canvas need a raycaster there to receive touches.
        go->AddComponent<GraphicRaycaster>();
    }
}

void TutorialGreyOut::RevertOrderInLayer() {
    for (const TutorialGameObject& kept : visibleObjects) {
        GameObject* go = kept.gameObject.get();
        // The object may have been destroyed while the grey-out was showing.
        if (!go) continue;
        if (kept.hadCanvas) {
            if (Canvas* own = Own<Canvas>(go)) own->SetSortingOrder(kept.canvasOrder);
            continue;
        }
        // The raycaster works on the canvas, so it is removed first.
        if (auto* raycaster = Own<GraphicRaycaster>(go)) Destroy(raycaster);
        if (Canvas* added = Own<Canvas>(go)) Destroy(added);
    }
    visibleObjects = {};
    // Touches reach the UI again at once, without waiting for the fade-out to end.
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    FadePanel(false);
}

void TutorialGreyOut::FadePanel(bool fadesIn) {
    if (!canvasGroup) return;
    // The latest fade wins; an earlier one still running would fight it to the end.
    if (fade_) Tween::Cancel(fade_);
    // Starts from the current alpha to avoid a jump: a fade-in interrupted at 0.4 goes from 0.4
    // back to 0, still over the full FadeTime.
    fade_ = Tween::Value(this, canvasGroup->alpha(), fadesIn ? 1.0f : 0.0f, FadeTime)
                .SetOnUpdate(this, "FadingTween")
                .id();
}

void TutorialGreyOut::FadingTween(float value) {
    if (canvasGroup) canvasGroup->SetAlpha(value);
}

void TutorialGreyOut::Reflect(TypeBuilder<TutorialGreyOut>& b) {
    using G = TutorialGreyOut;
    b.Field("canvas", &G::canvas).Field("canvasGroup", &G::canvasGroup);
    b.Method("RevertOrderInLayer", &G::RevertOrderInLayer)
        .Method("FadePanel", &G::FadePanel)
        .Method("FadingTween", &G::FadingTween);
}
