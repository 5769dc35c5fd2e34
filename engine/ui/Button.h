#pragma once
#include "engine/data/ContentEvent.h"
#include "engine/ui/Selectable.h"

// A control that raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    ContentEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    static void Reflect(TypeBuilder<Button>& b);

private:
    ContentEvent<> onClick_;
};
