/*
 * Loads an age's background sprite, shows it and scales the object to fill the main camera's view.
 * The new picture is checked before the old one is released, so a failed load changes nothing.
 * loaded_ holds the request of the picture in use.
 */
#include "content/look/LevelBackgroundManager.h"

#include <algorithm>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/data/IGameModeData.h"

float LevelBackgroundManager::CoverScale(float orthoSize, float aspect, Vector2 pixels, float ppu) {
    // Example: half height 5 and aspect 2 give a view of 20 x 10 units. A 1000 x 800 picture at
    // 100 pixels per unit is 10 x 8, so the ratios are 2 and 1.25. The larger one, 2, fills both
    // directions and the surplus height is cut off.
    float w = pixels.x / ppu, v = pixels.y / ppu;
    return std::max(2 * orthoSize * aspect / w, 2 * orthoSize / v);
}

void LevelBackgroundManager::SetBackground(IGameModeData* data) {
    backgroundRenderer = GetComponent<SpriteRenderer>();
    const std::string address = data ? data->GetWorldVisuals().WorldBackground : std::string();
    if (address.empty()) {
        Log::Error(
            "[LevelBackgroundManager] No background address for this age; the background "
            "stays as it is");
        return;
    }
    auto request = Resources::LoadAssetAsync<Sprite>(address);
    // Blocks until the load has ended, because asset() is read straight after.
    Resources::WaitForCompletion(request);
    std::shared_ptr<Sprite> sprite = request->asset();
    Rect rect = sprite ? sprite->rect() : Rect{};
    // A zero size or zero pixels per unit would make CoverScale divide by zero.
    if (!sprite || rect.width <= 0 || rect.height <= 0 || sprite->pixelsPerUnit() <= 0) {
        Log::Error("[LevelBackgroundManager] Cannot load the background \"" + address +
                   "\"; the background stays as it is");
        Resources::Release(request);
        return;
    }
    if (loaded_) Resources::Release(loaded_);
    loaded_ = request;
    if (backgroundRenderer) backgroundRenderer->SetSprite(sprite);
    Camera* camera = Camera::main();
    if (!camera) return;
    float scale = CoverScale(camera->orthographicSize(), camera->aspect(),
                             {rect.width, rect.height}, sprite->pixelsPerUnit());
    transform()->SetLocalScale({scale, scale, scale});
}

void LevelBackgroundManager::OnDisable() {
    if (backgroundRenderer && loaded_) {
        Resources::Release(loaded_);
        // Cleared so that another disable does not release the same request twice.
        loaded_.reset();
    }
}

void LevelBackgroundManager::Reflect(TypeBuilder<LevelBackgroundManager>& b) {
    b.Field("backgroundRenderer", &LevelBackgroundManager::backgroundRenderer);
}
