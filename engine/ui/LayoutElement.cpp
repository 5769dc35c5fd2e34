/*
 * Binds the layout size overrides, and the switch that takes an element out of its group's layout,
 * to the field names used for them in content.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/Reflect.h"

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& b) {
    b.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_);
}
