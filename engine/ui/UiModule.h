#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/PointerEventData.h"

class Canvas;
class DrawList;
class Graphic;
class GraphicRaycaster;
class Transform;

// Runs the UI: sizes the root canvases to the screen, lays out, keeps the rect transforms'
// Transforms in step, orders the graphics of all canvases for drawing and touching, feeds the
// event system right after input each frame, and draws the canvases over the world.
class UiModule : public EngineModule {
public:
    UiModule();
    ~UiModule() override;
    static UiModule* Current();

    void OnFrameStart() override;
    // Brings layout and drawing order up to date with the objects as they are now.
    void Refresh();
    void Draw(DrawList& list);
    // Every graphic that takes touches under the screen point, topmost first, as of the last
    // Refresh (EventSystem::RaycastAll refreshes first).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

    struct Node {
        Graphic* graphic;
        float alpha;
        bool blocksRaycasts;
        GraphicRaycaster* raycaster;  // of the graphic's canvas; null takes no touches
        bool clipped;
        Rect clip;  // screen pixels from the bottom left
    };
    struct Batch {
        int sortingOrder;
        int sequence;
        size_t first, count;  // into nodes()
    };
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    struct VisitState {
        int batch;
        float alpha;
        bool blocks;
        GraphicRaycaster* raycaster;
        bool clipped;
        Rect clip;
    };
    // parentRect is null when the parent has no rectangle.
    void Visit(Transform* t, const Rect* parentRect, VisitState state, bool isRoot);

    std::vector<Node> nodes_;
    std::vector<Batch> batches_;
    std::vector<std::vector<Node>> pending_;
};
