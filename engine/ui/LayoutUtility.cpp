/*
 * Answers how much room a rectangle asks for along an axis, drawing on the layout elements, layout
 * groups and graphics on its object. The three public queries share Property, which scans the
 * components once per call and merges their answers by priority. Groups report totals stored by
 * their last input pass, so those must be calculated before they are read here.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace {

enum class Kind { Min, Preferred, Flexible };

// The value of the highest-priority source that gives one (element 1, the others 0); the
// largest when several of that priority do.
float Property(const RectTransform* rect, int axis, Kind kind) {
    if (!rect) return 0;
    // -1 stands for no answer so far, which keeps a real answer of 0 distinct from a missing one.
    float best = -1;
    bool fromElement = false;
    for (const auto& c : rect->gameObject()->components()) {
        Component* comp = c.get();
        if (comp->IsDestroyed() || !comp->enabled()) continue;
        uint32_t k = UiComponents::KindOf(comp);
        if (!(k &
              (UiComponents::kLayoutElement | UiComponents::kLayoutGroup | UiComponents::kGraphic)))
            continue;
        float v = -1;
        bool element = false;
        // The kind bits decide which static_cast is valid; a component is read as one kind only,
        // with the element tested first.
        if (k & UiComponents::kLayoutElement) {
            auto* e = static_cast<LayoutElement*>(comp);
            if (e->ignoreLayout()) continue;
            element = true;
            switch (kind) {
                case Kind::Min:
                    v = axis == 0 ? e->minWidth() : e->minHeight();
                    break;
                case Kind::Preferred:
                    v = axis == 0 ? e->preferredWidth() : e->preferredHeight();
                    break;
                case Kind::Flexible:
                    v = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
                    break;
            }
        } else if (k & UiComponents::kLayoutGroup) {
            auto* g = static_cast<LayoutGroup*>(comp);
            switch (kind) {
                case Kind::Min:
                    v = g->minSize(axis);
                    break;
                case Kind::Preferred:
                    v = g->preferredSize(axis);
                    break;
                case Kind::Flexible:
                    v = g->flexibleSize(axis);
                    break;
            }
        } else {
            auto* gr = static_cast<Graphic*>(comp);
            switch (kind) {
                case Kind::Min:
                    v = axis == 0 ? gr->minWidth() : gr->minHeight();
                    break;
                case Kind::Preferred:
                    v = axis == 0 ? gr->preferredWidth() : gr->preferredHeight();
                    break;
                case Kind::Flexible:
                    // Graphics never ask for spare room, so flexibility comes from elements and
                    // groups alone.
                    v = -1;
                    break;
            }
        }
        // Skipping unset values here makes the priority work per size: an element that sets only a
        // minimum leaves the preferred size to the graphic or group beside it.
        if (v < 0) continue;
        // The first element value replaces what lower sources gave, even if it is smaller: a
        // graphic's 120 gives way to an element's 80. After that a second element with 90 raises
        // the result to 90, while a later graphic with 200 matches neither branch and is ignored.
        if (element && !fromElement) {
            best = v;
            fromElement = true;
        } else if (element == fromElement) {
            best = std::max(best, v);
        }
    }
    return best < 0 ? 0 : best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Property(rect, axis, Kind::Min);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    // The two sizes may come from different components, so the minimum is applied again: 50
    // against a preferred 30 returns 50.
    return std::max(Property(rect, axis, Kind::Min), Property(rect, axis, Kind::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(rect, axis, Kind::Flexible);
}
