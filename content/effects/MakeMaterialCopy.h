#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"

class Material;
class Renderer;

// Gives its renderers one copy of a material of their own at its first frame, so that code
// changing the copy's values changes only them.
class MakeMaterialCopy : public MonoBehaviour {
public:
    std::vector<Ref<Renderer>> targetRenderers;
    std::shared_ptr<Material> materialInstance;
    std::shared_ptr<Material> shaderMaterialCopy;

    const std::shared_ptr<Material>& MaterialInstance() const { return shaderMaterialCopy; }

    void Start() override;

    static void Reflect(TypeBuilder<MakeMaterialCopy>& b);
};
