#pragma once
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"

class Sprite;

// The tint of each state, times colorMultiplier, faded over fadeDuration seconds of real time.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    static void Reflect(TypeBuilder<ColorBlock>& b);
};

// The sprite shown in each state instead of the image's own (none keeps it).
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    static void Reflect(TypeBuilder<SpriteState>& b);
};

// Base of the controls: a pointer over it highlights it and a press presses it, shown by
// tinting the target graphic or swapping its sprite. A control is interactable only when it
// and every canvas group above it are.
class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    ~Selectable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& s) { spriteState_ = s; }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the state the control is in now; the UI calls it before every frame is drawn.
    virtual void UpdateVisualState();
    static const std::vector<Selectable*>& allSelectables();
    static void Reflect(TypeBuilder<Selectable>& b);

protected:
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

private:
    void DoStateTransition(SelectionState state, bool instant);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    SpriteState spriteState_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool shown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    bool registered_ = false;
};
