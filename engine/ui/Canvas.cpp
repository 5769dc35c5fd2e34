/*
 * Keeps a list of enabled canvases and fits root canvases to the screen. Enabling and disabling
 * maintain the list, guarded by a flag. Nested canvases look up through their parents: the scale
 * comes from the topmost canvas, the sorting order from the nearest one that overrides it or is
 * the root. UpdateRootRect combines scale and screen size into the root's rectangle and transform,
 * and does nothing for nested canvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace {
std::vector<Canvas*>& Canvases() {
    // Built on first use, so it exists whenever the first canvas registers.
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

Canvas::~Canvas() {
    // Takes the canvas off the list so no dangling pointer stays there; harmless if it was already
    // disabled.
    Canvas::OnDisable();
}

void Canvas::Reflect(TypeBuilder<Canvas>& b) {
    b.Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("overrideSorting", &Canvas::overrideSorting_)
        .Field("scaleFactor", &Canvas::scaleFactor_)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

void Canvas::Awake() {
    // Must come before UpdateRootRect, which gives up without a RectTransform.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    UpdateRootRect();
}

void Canvas::OnEnable() {
    // Keeps a repeated enable from listing the canvas twice.
    if (registered_) return;
    registered_ = true;
    Canvases().push_back(this);
}

void Canvas::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Canvases(), this);
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return Canvases();
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (UiComponents::Find(p->gameObject(), UiComponents::kCanvas)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // Each canvas found higher up replaces the last, so the topmost wins; with none above, it is
    // this one.
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = UiComponents::Find<Canvas>(p->gameObject(), UiComponents::kCanvas)) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    Transform* p = transform()->parent();
    // The search starts at the parent so that it can't find this canvas, and the recursion climbs
    // one canvas at a time.
    Canvas* parent = p ? p->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    return parent ? parent->effectiveSortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (auto* s = UiComponents::Find<CanvasScaler>(gameObject(), UiComponents::kScaler);
        s && s->enabled())
        return s->ComputeScaleFactor();
    return scaleFactor_ > 0 ? scaleFactor_ : 1;
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas()) return;
    auto* rt = UiComponents::Find<RectTransform>(gameObject(), UiComponents::kRect);
    if (!rt) return;
    float s = scaleFactor();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The size is divided by the scale that the transform multiplies back: a 1920x1080 screen at
    // scale 2 gives a 960x540 rectangle, centred at (960, 540).
    Vector2 size{w / s, h / s};
    if (rt->anchorMin_ != Vector2{} || rt->anchorMax_ != Vector2{} ||
        rt->pivot_ != Vector2{0.5f, 0.5f} || rt->sizeDelta_ != size) {
        rt->anchorMin_ = rt->anchorMax_ = {0, 0};
        rt->pivot_ = {0.5f, 0.5f};
        rt->sizeDelta_ = size;
    }
    rt->anchoredPosition_ = {w * 0.5f, h * 0.5f};
    Transform* t = transform();
    Vector3 pos{w * 0.5f, h * 0.5f, 0};
    if (t->localPosition() != pos) t->SetLocalPosition(pos);
    Vector3 scale{s, s, 1};
    if (t->localScale() != scale) t->SetLocalScale(scale);
    if (t->localEulerAngles().z != 0) t->SetLocalEulerAngles({0, 0, 0});
}
