/*
 * Writes the level label once, when the component starts, so a later change of language or
 * progress does not reach it by itself.
 */
#include "level/hud/UI_LevelNumber.h"

#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LanguageController.h"
#include "level/progress/GameProgress.h"

void UI_LevelNumber::Start() {
    Text* text = GetComponentInChildren<Text>(true);
    if (!text) {
        Log::Error("UI_LevelNumber on '" + gameObject()->name() + "' has no text below it.");
        return;
    }
    LanguageController* language = LanguageController::instance();
    GameProgress* progress = GameProgress::instance();
    std::string label = language ? language->GetString("GameRoom_Level") : std::string();
    // Without a progress object the label falls back to level 1.
    int number = progress ? progress->GetCurrentAbsoluteLvl() : 1;
    text->SetText(label + " " + std::to_string(number));
}

void UI_LevelNumber::Reflect(TypeBuilder<UI_LevelNumber>& b) {}
