/*
 * Copies one material at Start and gives that single copy to the listed renderers, skipping empty
 * entries.
 */
#include "content/effects/MakeMaterialCopy.h"

#include "engine/data/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void MakeMaterialCopy::Start() {
    if (!materialInstance) {
        Log::Error("MakeMaterialCopy on '" + name() + "' has no material to copy.");
        return;
    }
    // Until this line has run, MaterialInstance() returns a null pointer, so callers must not rely
    // on it earlier.
    shaderMaterialCopy = Material::CreateCopy(*materialInstance);
    for (const Ref<Renderer>& renderer : targetRenderers) {
        if (renderer) renderer->SetSharedMaterial(shaderMaterialCopy);
    }
}

void MakeMaterialCopy::Reflect(TypeBuilder<MakeMaterialCopy>& b) {
    b.Field("targetRenderers", &MakeMaterialCopy::targetRenderers)
        .Field("materialInstance", &MakeMaterialCopy::materialInstance);
}
