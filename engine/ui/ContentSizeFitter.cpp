/*
 * Sizes a rectangle to the minimum or preferred size that LayoutUtility reports for it, one axis
 * at a time. SetLayout changes only its own RectTransform; whoever drives it finds the fitters
 * through enabledFitters(), a process-wide list that OnEnable and OnDisable keep. The registered_
 * flag mirrors membership of that list, so repeated calls neither add a fitter twice nor search
 * for one that is absent.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/data/Reflect.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace {
std::vector<ContentSizeFitter*>& Registry() {
    static std::vector<ContentSizeFitter*> list;
    return list;
}
}  // namespace

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& b) {
    // Both modes live in one array, so each axis gets a hand-built field. The lambdas capture axis
    // by value because they outlive the loop.
    for (int axis = 0; axis < 2; ++axis) {
        FieldInfo f;
        f.name = axis == 0 ? "horizontalFit" : "verticalFit";
        f.type = typeid(FitMode);
        f.read = [axis](void* obj, const ordered_json& v, FieldReadContext& ctx) {
            FieldCodec<FitMode>::Read(static_cast<ContentSizeFitter*>(obj)->fit_[axis], v, ctx);
        };
        f.write = [axis](const void* obj, ordered_json& out) {
            FieldCodec<FitMode>::Write(static_cast<const ContentSizeFitter*>(obj)->fit_[axis], out);
        };
        f.address = [axis](void* obj) -> void* {
            return &static_cast<ContentSizeFitter*>(obj)->fit_[axis];
        };
        b.info().fields.push_back(std::move(f));
    }
}

ContentSizeFitter::~ContentSizeFitter() {
    // Takes the raw pointer off the list before the object goes; otherwise the list would keep a
    // dangling entry.
    ContentSizeFitter::OnDisable();
}

void ContentSizeFitter::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Registry().push_back(this);
}

void ContentSizeFitter::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Registry(), this);
}

const std::vector<ContentSizeFitter*>& ContentSizeFitter::enabledFitters() {
    return Registry();
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = fit_[axis];
    if (mode == FitMode::Unconstrained) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    Rect r = rt->rect();
    // An axis that already has the right size is not written again.
    if ((axis == 0 ? r.width : r.height) != size)
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}
