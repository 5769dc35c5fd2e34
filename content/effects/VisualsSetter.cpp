/*
 * Shows one list of objects and hides the other. Each display method sets both lists in full, so
 * it does not matter which look was showing before or how often it is called.
 */
#include "content/effects/VisualsSetter.h"

#include "engine/data/Reflect.h"

namespace {
void SetAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& go : objects) {
        if (go) go->SetActive(active);
    }
}
}  // namespace

void VisualsSetter::DisplayWoundedVisuals() {
    SetAll(normalVisuals, false);
    SetAll(woundedVisuals, true);
}

void VisualsSetter::DisplayNormalVisuals() {
    SetAll(normalVisuals, true);
    // Applied last, so an object in both lists ends up hidden here, but shown by
    // DisplayWoundedVisuals.
    SetAll(woundedVisuals, false);
}

void VisualsSetter::Reflect(TypeBuilder<VisualsSetter>& b) {
    b.Field("normalVisuals", &VisualsSetter::normalVisuals)
        .Field("woundedVisuals", &VisualsSetter::woundedVisuals);
    b.Method("DisplayWoundedVisuals", &VisualsSetter::DisplayWoundedVisuals)
        .Method("DisplayNormalVisuals", &VisualsSetter::DisplayNormalVisuals);
}
