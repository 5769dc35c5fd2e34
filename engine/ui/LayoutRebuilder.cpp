/*
 * Runs the layout passes over transform subtrees, either for one requested root or for every
 * active group and fitter. Each rebuild handles the horizontal axis completely before the vertical
 * one, gathering inputs from the leaves up and then setting rectangles from the root down.
 * RebuildAll first reduces the enabled controllers to a few root transforms, so that nested groups
 * are laid out together and not once each.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace {

// Enabled components of one kind on the object, in order.
template <class T, class F>
void ForEach(Transform* t, UiComponents::Kind kind, F&& f) {
    for (const auto& c : t->gameObject()->components()) {
        if (c->IsDestroyed() || !c->enabled() || !(UiComponents::KindOf(c.get()) & kind)) continue;
        f(static_cast<T*>(c.get()));
    }
}

// Children come first because a group's totals may be built from those of the groups nested in it.
void CalculateInputs(Transform* t, int axis) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < t->childCount(); ++i) CalculateInputs(t->GetChild(i), axis);
    ForEach<LayoutGroup>(t, UiComponents::kLayoutGroup,
                         [&](LayoutGroup* g) { g->CalculateLayoutInput(axis); });
}

// Parents come first because a nested group needs its own final size before it can divide it among
// its children.
void SetLayouts(Transform* t, int axis) {
    if (!t->gameObject()->activeInHierarchy()) return;
    // A fitter sizes its own rectangle before the group places the children inside it.
    ForEach<ContentSizeFitter>(t, UiComponents::kFitter,
                               [&](ContentSizeFitter* f) { f->SetLayout(axis); });
    ForEach<LayoutGroup>(t, UiComponents::kLayoutGroup,
                         [&](LayoutGroup* g) { g->SetLayout(axis); });
    for (int i = 0; i < t->childCount(); ++i) SetLayouts(t->GetChild(i), axis);
}

// Walks the whole subtree, passing through objects that have no rectangle to reach those below.
void Sync(Transform* t) {
    if (auto* rt = UiComponents::Find<RectTransform>(t->gameObject(), UiComponents::kRect))
        rt->SyncTransform();
    for (int i = 0; i < t->childCount(); ++i) Sync(t->GetChild(i));
}

void Rebuild(Transform* root) {
    // Heights are gathered only after widths are set, so a height that depends on the width, such
    // as that of wrapped text, can use the final one.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

bool HasGroup(Transform* t) {
    bool found = false;
    ForEach<LayoutGroup>(t, UiComponents::kLayoutGroup, [&](LayoutGroup*) { found = true; });
    return found;
}

int Depth(Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || layoutRoot->IsDestroyed()) return;
    Rebuild(layoutRoot->transform());
    Sync(layoutRoot->transform());
}

void LayoutRebuilder::RebuildAll() {
    const auto& groups = LayoutGroup::enabledGroups();
    const auto& fitters = ContentSizeFitter::enabledFitters();
    if (groups.empty() && fitters.empty()) return;
    // A controller's layout root is the top of the unbroken chain of groups above it.
    std::vector<Transform*> roots;
    // Climbs while the parent has an enabled group and records each top once. For three groups
    // nested directly in each other, all three calls arrive at the outermost, which is added a
    // single time.
    auto add = [&](Component* c) {
        if (!c->gameObject()->activeInHierarchy()) return;
        Transform* r = c->transform();
        while (r->parent() && HasGroup(r->parent())) r = r->parent();
        if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
    };
    for (LayoutGroup* g : groups) add(g);
    for (ContentSizeFitter* f : fitters) add(f);
    std::vector<std::pair<int, Transform*>> ordered;
    // Shallower roots must run first, so that an ancestor is already in done when its descendants
    // are tested.
    for (Transform* r : roots) ordered.emplace_back(Depth(r), r);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Transform*> done;
    for (auto& entry : ordered) {
        Transform* r = entry.second;
        // A parent without a group ends the climb, so one root can lie below another. The pass
        // from the upper root recurses through such gaps and has already laid out the lower one.
        bool covered =
            std::any_of(done.begin(), done.end(), [&](Transform* d) { return r->IsChildOf(d); });
        if (covered) continue;
        Rebuild(r);
        done.push_back(r);
    }
}
