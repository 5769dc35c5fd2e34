/*
 * Registers the row group's reflected fields, all inherited from its base.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/data/Reflect.h"

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& b) {
    b.Base<HorizontalOrVerticalLayoutGroup>();
}
