/*
 * Keeps one list of enabled renderers and resolves each one's layer and material on demand.
 * OnEnable adds the object and stamps it with a rising sequence number; OnDisable takes it out in
 * constant time, using the slot index the object stores about itself. The list holds plain
 * pointers, so the destructor also takes out an object that is still registered.
 */
#include "engine/render/Renderer.h"

#include "engine/data/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t nextSequence = 1;
}  // namespace

Renderer::~Renderer() {
    if (registryIndex_ != SIZE_MAX) Renderer::OnDisable();
}

void Renderer::Reflect(TypeBuilder<Renderer>& b) {
    b.Field("sortingLayerName", &Renderer::sortingLayerName_)
        .Field("sortingOrder", &Renderer::sortingOrder_)
        .Field("sharedMaterial", &Renderer::sharedMaterial_);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // Gives up the private copy, so the next material() call copies the new material rather than
    // editing one that others share.
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? Material::CreateCopy(*sharedMaterial_)
                                          : ScriptableObject::CreateInstance<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial_;
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
}

int Renderer::sortingLayerValue() const {
    // Layers are looked up again when the name or the layer list changes.
    if (layerValue_ < 0 || layerValueFor_ != sortingLayerName_ ||
        static_cast<size_t>(layerValue_) >= SortingLayer::layers().size() ||
        SortingLayer::layers()[static_cast<size_t>(layerValue_)] != sortingLayerName_) {
        // An unknown name gets the index of "Default", whose text differs from the stored name, so
        // it is looked up again on every call.
        layerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
        layerValueFor_ = sortingLayerName_;
    }
    return layerValue_;
}

void Renderer::OnEnable() {
    if (registryIndex_ != SIZE_MAX) return;
    auto& list = Registry();
    registryIndex_ = list.size();
    sequence_ = nextSequence++;
    list.push_back(this);
}

void Renderer::OnDisable() {
    if (registryIndex_ == SIZE_MAX) return;
    auto& list = Registry();
    // Drawing ties are broken by the enable sequence, so the list's order does not matter.
    list[registryIndex_] = list.back();
    list[registryIndex_]->registryIndex_ = registryIndex_;
    list.pop_back();
    // Must come last: when this object is the final entry, the swap above writes its old index
    // back.
    registryIndex_ = SIZE_MAX;
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return Registry();
}
