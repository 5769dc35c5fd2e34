/*
 * Exposes the group's four settings to reflection by name; applying them to the subtree is not
 * done here.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Reflect.h"

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& b) {
    b.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}
