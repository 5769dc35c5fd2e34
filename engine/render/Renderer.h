#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class Material;
class WorldDrawContext;

// Base of everything drawn in the world. Enabled renderers on active objects are drawn by
// every camera, ordered by sorting layer, then order in layer, then distance (farther first).
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerValue() const;
    // Shared by every renderer given the same one; none by default.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first use a copy of the shared one (an empty material
    // when there is none) replaces it, so that changing its values changes only this renderer.
    const std::shared_ptr<Material>& material();

    // Called once a frame before sorting, for renderers that mirror another component.
    virtual void PrepareDraw() {}
    // Whether anything of it can show; the world pass skips the rest.
    virtual bool HasContent() const { return true; }
    // The world-space box it covers, for skipping what no camera sees.
    virtual Rect WorldBounds() const = 0;
    virtual void Draw(WorldDrawContext& ctx) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled renderer, in no particular order.
    static const std::vector<Renderer*>& enabledRenderers();
    uint64_t enableSequence() const { return sequence_; }

    static void Reflect(TypeBuilder<Renderer>& b);

protected:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::shared_ptr<Material> sharedMaterial_;

private:
    bool ownsMaterial_ = false;
    mutable int layerValue_ = -1;
    mutable std::string layerValueFor_;
    size_t registryIndex_ = SIZE_MAX;
    uint64_t sequence_ = 0;
};
