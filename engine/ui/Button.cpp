/*
 * Adds a click event to Selectable's reflected fields and invokes it only for left clicks on an
 * active, interactable control.
 */
#include "engine/ui/Button.h"

#include "engine/data/Reflect.h"
#include "engine/ui/PointerEventData.h"

void Button::Reflect(TypeBuilder<Button>& b) {
    b.Base<Selectable>().Field("onClick", &Button::onClick_);
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}
