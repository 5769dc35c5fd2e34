/*
 * Gives drawable UI components their rectangle, canvas lookup, tint fades and hit test. A fade
 * stores only its end colours, start time, duration and clock; nothing ticks it, and tint() works
 * out the colour when asked. Raycast relies on the RectTransform that Awake adds if there is none.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

void Graphic::Reflect(TypeBuilder<Graphic>& b) {
    b.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    if (!rect_ || rect_->IsDestroyed())
        rect_ = UiComponents::Find<RectTransform>(gameObject(), UiComponents::kRect);
    return rect_;
}

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = UiComponents::Find<Canvas>(t->gameObject(), UiComponents::kCanvas)) return c;
    return nullptr;
}

double Graphic::Now(bool realTime) const {
    return realTime ? static_cast<double>(Time::unscaledTime()) : Time::timeAsDouble();
}

Color Graphic::tint() const {
    // Covers both the initial state and instant changes, and avoids dividing by zero.
    if (fade_.duration <= 0) return fade_.to;
    float t = static_cast<float>((Now(fade_.realTime) - fade_.start) / fade_.duration);
    return Color::Lerp(fade_.from, fade_.to, t);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Starting from the current tint keeps an interrupted fade from jumping. Without useAlpha the
    // current alpha is held: halfway through a fade from 1 to 0 it stays at 0.5.
    Color now = tint();
    if (!useAlpha) target.a = now.a;
    fade_ = {now, target, Now(ignoreTimeScale), duration, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color now = tint();
    Color target = now;
    target.a = alpha;
    fade_ = {now, target, Now(ignoreTimeScale), duration, ignoreTimeScale};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Matrix2D& m = transform()->localToWorldMatrix();
    // A scale of zero has no inverse, and such a graphic cannot be hit.
    if (m.Determinant() == 0) return false;
    // Testing in local space makes rotated and scaled rectangles work.
    Vector2 local = m.Inverse().MultiplyPoint(screenPoint);
    Rect r = rt->rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}
