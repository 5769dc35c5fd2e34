/*
 * Turns pointer events and interactability into one visual state for a control and shows that
 * state on its target graphic. The pointer handlers only record flags and then call
 * UpdateVisualState, which works the state out afresh and passes a change on to DoStateTransition.
 * Changes that raise no pointer event, such as a canvas group above ceasing to be interactable,
 * are therefore picked up by the next call. Enabled controls also stand in a shared registry,
 * which OnEnable joins and OnDisable leaves.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiComponents.h"

namespace {
// The list holds plain pointers that own nothing, in the order the controls were enabled. Being a
// function-local static, it is built on first use, before the first control is added.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> list;
    return list;
}
}  // namespace

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& b) {
    b.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Reflect(TypeBuilder<SpriteState>& b) {
    b.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Reflect(TypeBuilder<Selectable>& b) {
    b.Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition_)
        .Field("targetGraphic", &Selectable::targetGraphic_)
        .Field("colors", &Selectable::colors_)
        .Field("spriteState", &Selectable::spriteState_);
}

// Covers a control destroyed while still enabled, which would otherwise leave a dangling pointer
// in the registry. After an earlier OnDisable, registered_ is false and the call does nothing.
Selectable::~Selectable() {
    Selectable::OnDisable();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (!registered_) {
        registered_ = true;
        Registry().push_back(this);
    }
    // Forgetting what was shown makes the update below apply its state at once, without a fade,
    // even if it equals the last one.
    shown_ = false;
    UpdateVisualState();
}

void Selectable::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Registry(), this);
    // A control disabled in mid-press must not come back highlighted or pressed.
    pointerInside_ = pointerDown_ = false;
    if (!IsDestroyed() && gameObject() && !gameObject()->IsDestroyed())
        DoStateTransition(SelectionState::Normal, true);
}

// This is the live list, so enabling or disabling a control while looping over it invalidates the
// iterators.
const std::vector<Selectable*>& Selectable::allSelectables() {
    return Registry();
}

// Walks from the control's own object up to the root, skipping disabled groups. An interactable
// group that ignores its parents ends the walk with true, so a blocked group further up has no
// effect.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (c->IsDestroyed() || !c->enabled() ||
                !(UiComponents::KindOf(c.get()) & UiComponents::kGroup))
                continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

// The order of the tests ranks the states, Disabled first. A press dragged off the control shows
// Normal, and Pressed again if the pointer returns with the button still held. Selected is never
// returned here.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
    SelectionState s = currentSelectionState();
    // Without this test, a call every frame would start the same transition over and over.
    if (shown_ && s == shownState_) return;
    DoStateTransition(s, !shown_);
    shown_ = true;
    shownState_ = s;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    if (transition_ == Transition::ColorTint) {
        Color c = colors_.normalColor;
        switch (state) {
            case SelectionState::Highlighted:
                c = colors_.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors_.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors_.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors_.disabledColor;
                break;
            default:
                break;
        }
        g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true,
                          true);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) return;
        // Stays null for Normal, which removes the override left by an earlier state.
        std::shared_ptr<Sprite> s;
        switch (state) {
            case SelectionState::Highlighted:
                s = spriteState_.highlightedSprite;
                break;
            case SelectionState::Pressed:
                s = spriteState_.pressedSprite;
                break;
            case SelectionState::Selected:
                s = spriteState_.selectedSprite;
                break;
            case SelectionState::Disabled:
                s = spriteState_.disabledSprite;
                break;
            default:
                break;
        }
        image->SetOverrideSprite(std::move(s));
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Recorded even while the control is not interactable, since currentSelectionState puts
    // Disabled first anyway.
    pointerDown_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisualState();
}
