/*
 * Writes two texts from the kill counts: the localized label followed by the minimum, and the
 * kills made over the maximum. SetTexts(3, 5, 8) gives the label with 5 after it, and 3/8.
 */
#include "level/panels/UI_LosePanel_NotEnoughKills.h"

#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LanguageController.h"

void UI_LosePanel_NotEnoughKills::SetTexts(int currentKill, int minKill, int maxKill) {
    LanguageController* language = LanguageController::instance();
    std::string label =
        language ? language->GetStringWithNewLinesAndSpaces("LosePanel_NotEnoughKills") : "";
    // Without a language controller the label is empty and the minimum still appears.
    if (loseTypeText) loseTypeText->SetText(label + std::to_string(minKill));
    if (killCountText)
        killCountText->SetText(std::to_string(currentKill) + "/" + std::to_string(maxKill));
}

void UI_LosePanel_NotEnoughKills::Reflect(TypeBuilder<UI_LosePanel_NotEnoughKills>& b) {
    b.Field("loseTypeText", &UI_LosePanel_NotEnoughKills::loseTypeText)
        .Field("killCountText", &UI_LosePanel_NotEnoughKills::killCountText);
}
