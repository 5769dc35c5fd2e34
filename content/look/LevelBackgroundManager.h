#pragma once
#include <memory>

#include "engine/core/Core.h"

class IGameModeData;
class ResourceRequestBase;
class SpriteRenderer;

// The level's background picture for the age being played, scaled to cover the whole view
// without distortion. The picture is held from SetBackground until the component is disabled.
class LevelBackgroundManager : public MonoBehaviour {
public:
    Ref<SpriteRenderer> backgroundRenderer;

    // A picture that cannot be loaded is logged and the background stays as it was.
    void SetBackground(IGameModeData* data);
    void OnDisable() override;

    // The uniform scale at which a sprite of pixels (w, v) at ppu pixels per unit covers an
    // orthographic view of half height orthoSize and the given aspect.
    static float CoverScale(float orthoSize, float aspect, Vector2 pixels, float ppu);

    static void Reflect(TypeBuilder<LevelBackgroundManager>& b);

private:
    std::shared_ptr<ResourceRequestBase> loaded_;
};
