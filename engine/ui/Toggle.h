#pragma once
#include "engine/data/ContentEvent.h"
#include "engine/ui/Selectable.h"

// An on/off control: a click flips isOn and raises onValueChanged; the graphic (a checkmark)
// shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g) { graphic_ = g; }
    ContentEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    static void Reflect(TypeBuilder<Toggle>& b);

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    ContentEvent<bool> onValueChanged_;
};
