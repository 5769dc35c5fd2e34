#pragma once
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/RectTransform.h"

class Canvas;
class UiDrawContext;

// Base of everything a canvas draws. Besides its colour it has a tint (what button states and
// fades change), whose alpha the canvas groups above it multiply further. A graphic with
// raycastTarget takes touches inside its rectangle.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it.
    Canvas* canvas() const;

    // The tint now; fades run in real or game time from when they were asked for.
    Color tint() const;
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Whether a screen point (pixels from the bottom left) lies on it.
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void Populate(UiDrawContext& ctx) = 0;

    // What layout groups read; 0 and -1 (not flexible) unless the graphic knows better.
    virtual float minWidth() const { return 0; }
    virtual float minHeight() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }

    void Awake() override;
    static void Reflect(TypeBuilder<Graphic>& b);

protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;

private:
    struct Fade {
        Color from = Color::white(), to = Color::white();
        double start = 0;
        float duration = 0;
        bool realTime = true;
    };
    double Now(bool realTime) const;
    Fade fade_;
    mutable RectTransform* rect_ = nullptr;
};
