/*
 * Names the shared base for reflection and adds no fields of its own.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/data/Reflect.h"

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& b) {
    b.Base<HorizontalOrVerticalLayoutGroup>();
}
