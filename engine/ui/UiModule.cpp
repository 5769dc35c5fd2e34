/*
 * Refresh turns the enabled root canvases into a flat list of graphics, nodes_, cut into batches_
 * that are sorted by sorting order. Visit walks each canvas's object tree and collects graphics
 * into pending_, one list per batch, which Refresh then joins in sorted order. Draw refreshes and
 * walks the result forwards; Raycast walks it backwards, so what is painted last is hit first.
 * Raycast refreshes nothing and answers from whatever the last Refresh left.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTypes.h"

namespace {

UiModule* current = nullptr;
constexpr int kUiPassOrder = 100;

// Rectangles that don't meet give a size of zero, not a negative one: spans 0 to 100 and 150 to
// 200 give x0 = 150, x1 = 100 and a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UiModule::UiModule() {
    current = this;
}
// A newer module may have taken over the pointer, so it is cleared only while it still names this
// one.
UiModule::~UiModule() {
    if (current == this) current = nullptr;
}

UiModule* UiModule::Current() {
    return current;
}

void UiModule::OnFrameStart() {
    if (EventSystem* es = EventSystem::current()) es->Process();
}

void UiModule::Refresh() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::enabledCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    // Order matters: layout works from the root sizes, and the nodes collected below need the
    // rectangles that layout leaves.
    for (Canvas* c : roots) c->UpdateRootRect();
    LayoutRebuilder::RebuildAll();
    // The loop walks its own copy of the list, so a change to the registered selectables during an
    // update can't upset it.
    auto selectables = Selectable::allSelectables();
    for (Selectable* s : selectables)
        if (!s->IsDestroyed()) s->UpdateVisualState();

    nodes_.clear();
    batches_.clear();
    pending_.clear();
    for (Canvas* c : roots) {
        auto* rt = UiComponents::Find<RectTransform>(c->gameObject(), UiComponents::kRect);
        if (!rt) continue;
        // pending_ and batches_ grow together, so a batch's sequence is also its index in
        // pending_: the third batch gets sequence 2 and fills pending_[2].
        pending_.emplace_back();
        batches_.push_back({c->sortingOrder(), static_cast<int>(batches_.size()), 0, 0});
        VisitState state{static_cast<int>(batches_.size()) - 1, 1, true, nullptr, false, {}};
        Visit(c->transform(), nullptr, state, true);
    }
    // Equal sorting orders keep the order of collection: orders 0, 5, 0 with sequences 0, 1, 2
    // come out as sequences 0, 2, 1.
    std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                : a.sequence < b.sequence;
    });
    // Offsets can be filled in only now, since nodes_ is laid out in sorted order. The sequence
    // still finds the right pending list after the sort.
    for (Batch& b : batches_) {
        auto& list = pending_[static_cast<size_t>(b.sequence)];
        b.first = nodes_.size();
        b.count = list.size();
        nodes_.insert(nodes_.end(), list.begin(), list.end());
    }
}

// The state comes by value, so what an object changes reaches its own subtree but not its
// siblings. An inactive object ends the walk for everything below it.
void UiModule::Visit(Transform* t, const Rect* parentRect, VisitState state, bool isRoot) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    RectTransform* rt = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    bool mask = false;
    // Kinds are bits, so one component may match several tests. The first rectangle, canvas and
    // enabled graphic win, but the last enabled raycaster does.
    for (const auto& owned : go->components()) {
        Component* c = owned.get();
        if (c->IsDestroyed()) continue;
        uint32_t k = UiComponents::KindOf(c);
        if (!k) continue;
        if ((k & UiComponents::kRect) && !rt) rt = static_cast<RectTransform*>(c);
        // A disabled canvas is picked up too, because the check after the loop must see it to drop
        // the whole subtree.
        if ((k & UiComponents::kCanvas) && !canvas) canvas = static_cast<Canvas*>(c);
        if ((k & UiComponents::kGraphic) && !graphic && c->enabled())
            graphic = static_cast<Graphic*>(c);
        if ((k & UiComponents::kRaycaster) && c->enabled())
            raycaster = static_cast<GraphicRaycaster*>(c);
        if ((k & UiComponents::kMask) && c->enabled()) mask = true;
        if ((k & UiComponents::kGroup) && c->enabled()) {
            auto* g = static_cast<CanvasGroup*>(c);
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its
            // parents starts afresh with its own values.
            if (g->ignoreParentGroups()) {
                state.alpha = g->alpha();
                state.blocks = g->blocksRaycasts();
            } else {
                state.alpha *= g->alpha();
                state.blocks = state.blocks && g->blocksRaycasts();
            }
        }
    }
    if (canvas) {
        if (!canvas->enabled()) return;
        // A nested canvas replaces the inherited raycaster even with null, so without one of its
        // own its graphics take no touches.
        state.raycaster = raycaster;
        if (!isRoot && canvas->overrideSorting()) {
            pending_.emplace_back();
            batches_.push_back({canvas->sortingOrder(), static_cast<int>(batches_.size()), 0, 0});
            state.batch = static_cast<int>(batches_.size()) - 1;
        }
    }
    Rect rect;
    if (rt) {
        if (isRoot || !parentRect) {
            rect = rt->rect();
        } else {
            rt->SyncTransformIn(*parentRect);
            rect = rt->RectIn(parentRect->size());
        }
        // Nested masks narrow the clip to their common area. This runs before the object's graphic
        // is added, so a mask clips its own graphic as well.
        if (mask) {
            Rect r = rt->worldRect();
            state.clip = state.clipped ? Intersect(state.clip, r) : r;
            state.clipped = true;
        }
    }
    if (graphic && rt)
        pending_[static_cast<size_t>(state.batch)].push_back(
            {graphic, state.alpha, state.blocks, state.raycaster, state.clipped, state.clip});
    // Children follow their parent in the list and so are painted over it. The rect pointer refers
    // to this call's local, which outlives the recursion.
    for (int i = 0; i < t->childCount(); ++i)
        Visit(t->GetChild(i), rt ? &rect : nullptr, state, false);
}

void UiModule::Draw(DrawList& list) {
    Refresh();
    float h = static_cast<float>(list.height());
    // UI coordinates start at the bottom left and drawing at the top left, so y becomes h - y:
    // with h = 1080, 100 becomes 980.
    Matrix2D toDraw{1, 0, 0, -1, 0, h};
    for (const Batch& b : batches_) {
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            const Node& n = nodes_[i];
            if (n.alpha <= 0) continue;
            if (n.clipped) {
                // The flipped top edge comes from yMax: a clip from y = 100 to 300 on a height of
                // 1080 starts at 780.
                Rect clip{n.clip.x, h - n.clip.yMax(), n.clip.width, n.clip.height};
                if (clip.width <= 0 || clip.height <= 0) continue;
                list.SetClip(&clip);
            } else {
                list.SetClip(nullptr);
            }
            Color tint = n.graphic->tint();
            tint.a *= n.alpha;
            if (tint.a <= 0) continue;
            UiDrawContext ctx(list, toDraw * n.graphic->transform()->localToWorldMatrix(), tint);
            EngineCore::Guard(n.graphic, "drawing", [&] { n.graphic->Populate(ctx); });
        }
    }
    // Leaves no clip behind for whatever draws into the list next.
    list.SetClip(nullptr);
}

void UiModule::Raycast(Vector2 p, std::vector<RaycastResult>& out) const {
    out.clear();
    for (auto b = batches_.rbegin(); b != batches_.rend(); ++b) {
        // The test comes before the decrement, so the unsigned index can't run below first: first
        // 3 and count 2 visit 4, then 3. An empty batch visits nothing.
        for (size_t i = b->first + b->count; i-- > b->first;) {
            const Node& n = nodes_[i];
            if (!n.raycaster || !n.blocksRaycasts || !n.graphic->raycastTarget()) continue;
            // The graphic may have been disabled since the last Refresh, so its present state
            // counts. Alpha isn't tested, so a fully transparent graphic can still be hit.
            if (n.graphic->IsDestroyed() || !n.graphic->isActiveAndEnabled()) continue;
            if (n.clipped && !(p.x >= n.clip.x && p.x <= n.clip.xMax() && p.y >= n.clip.y &&
                               p.y <= n.clip.yMax()))
                continue;
            if (!n.graphic->Raycast(p)) continue;
            RaycastResult r;
            r.gameObject = n.graphic->gameObject();
            r.module = n.raycaster;
            r.sortingOrder = b->sortingOrder;
            // Depth counts from the start of the batch, so depths compare only within one batch.
            r.depth = static_cast<int>(i - b->first);
            r.screenPosition = p;
            out.push_back(r);
        }
    }
}

UiModule* InstallUi(EngineCore& engine) {
    UiModule* ui = engine.AddModule(std::make_unique<UiModule>());
    // The renderer is looked up once, so one added after this call gets no UI pass. The pass holds
    // a plain pointer to the module and must not run after the module is gone.
    if (RenderModule* render = engine.GetModule<RenderModule>())
        render->AddPass(kUiPassOrder, [ui](DrawList& list) { ui->Draw(list); });
    return ui;
}
