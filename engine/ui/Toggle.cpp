/*
 * Flips a stored flag on a left click and fades a graphic in or out to match.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

void Toggle::Reflect(TypeBuilder<Toggle>& b) {
    b.Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic_)
        .Field("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::OnEnable() {
    // The base call registers the control; the graphic then takes its alpha at once, without a
    // fade.
    Selectable::OnEnable();
    ShowGraphic(true);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

// Setting the present value does nothing. Otherwise the flag changes before listeners run, so they
// read the new state.
void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic(false);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic_.get())
        g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    Set(!isOn_, true);
}
