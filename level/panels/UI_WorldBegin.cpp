/*
 * Announces that a world begins and fills the panel with the world's picture, number and name.
 * Awake registers the panel with the back manager and Start raises OnWorldBegin, while the filling
 * is left to a separate call of InitializePanel. A missing picture or world is logged and leaves
 * its own element unchanged.
 */
#include "level/panels/UI_WorldBegin.h"

#include <optional>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameActions.h"
#include "foundation/localization/LanguageController.h"
#include "foundation/ui/BackManager.h"
#include "level/data/GameModeDataManager.h"

void UI_WorldBegin::Awake() {
    if (BackManager* back = BackManager::instance()) back->RegisterObject(this);
}

void UI_WorldBegin::Start() {
    if (GameActions::OnWorldBegin) GameActions::OnWorldBegin();
}

void UI_WorldBegin::InitializePanel(int worldId) {
    std::string id = std::to_string(worldId);
    // World ids count from 1 and the list from 0, so world 1 takes worldImages[0]. With five
    // pictures, ids 0 and 6 are both logged, and the texts below are still set.
    if (worldId >= 1 && worldId <= static_cast<int>(worldImages.size())) {
        if (worldImage) worldImage->SetSprite(worldImages[worldId - 1]);
    } else {
        Log::Error("UI_WorldBegin: no picture for world " + id);
    }

    LanguageController* language = LanguageController::instance();
    if (worldIdText && language)
        worldIdText->SetText(language->GetStringWithNewLinesAndSpaces("WorldBegin_Level") + id);

    GameModeDataManager* ages = GameModeDataManager::instance();
    IGameModeData* age = ages ? ages->GetGameModeData(GameMode::Prehistory) : nullptr;
    // A missing manager or age also ends as an empty world, so the one check below covers these
    // cases too.
    std::optional<WorldData> world = age ? age->GetWorld(worldId) : std::nullopt;
    if (!world) {
        Log::Error("UI_WorldBegin: the first age has no world " + id);
        return;
    }
    // The world's name is a key for the language controller and not the text to show.
    if (worldNameText && language) worldNameText->SetText(language->GetString(world->worldName));
}

void UI_WorldBegin::Reflect(TypeBuilder<UI_WorldBegin>& b) {
    b.Field("worldIdText", &UI_WorldBegin::worldIdText)
        .Field("worldNameText", &UI_WorldBegin::worldNameText)
        .Field("worldImage", &UI_WorldBegin::worldImage)
        .Field("worldImages", &UI_WorldBegin::worldImages);
    b.Method("InitializePanel", &UI_WorldBegin::InitializePanel);
}
