/*
 * Looks up the data of the current game mode once at start, loads the sprite shape it names and
 * puts it on the ground's controller. Any missing piece ends the work early and leaves the ground
 * unchanged.
 */
#include "content/look/GroundVisualsUpdater.h"

#include <string>

#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteShapeController.h"
#include "foundation/globals/Globals.h"
#include "level/controller/GameController.h"
#include "level/data/GameModeDataManager.h"

void GroundVisualsUpdater::Awake() {
    // An authored reference wins; otherwise the controller on the same object is used.
    if (!spriteShape) spriteShape = GetComponent<SpriteShapeController>();
}

void GroundVisualsUpdater::Start() {
    // A scene without a GameController is left alone, with no message.
    if (!spriteShape || !FindObjectOfType<GameController>()) return;
    Globals* globals = Globals::instance();
    GameModeDataManager* ages = GameModeDataManager::instance();
    IGameModeData* age = globals && ages ? ages->GetGameModeData(globals->gameData.mode) : nullptr;
    // Without the age's look the ground keeps the shape it was authored with.
    if (!age) {
        Log::Warning(
            "[GroundVisualsUpdater] No data for the age played; the ground stays as it is");
        return;
    }
    const std::string path = age->GetWorldVisuals().GroundSpriteShape;
    // An age that names no shape is not treated as an error, unlike a path that fails to load.
    if (path.empty()) return;
    std::shared_ptr<SpriteShape> shape = Resources::Load<SpriteShape>(path);
    if (!shape) {
        Log::Error("[GroundVisualsUpdater] No ground shape at \"" + path +
                   "\"; the ground stays as it is");
        return;
    }
    spriteShape->SetSpriteShape(std::move(shape));
    // Comes after the new shape is set, so that the refresh works from it.
    spriteShape->RefreshSpriteShape();
}

void GroundVisualsUpdater::Reflect(TypeBuilder<GroundVisualsUpdater>& b) {
    b.Field("spriteShape", &GroundVisualsUpdater::spriteShape);
}
