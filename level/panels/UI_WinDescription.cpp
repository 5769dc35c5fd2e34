/*
 * Puts the localized label and the star count into one text. The number follows the label
 * directly, so a gap between them has to come from the localized string.
 */
#include "level/panels/UI_WinDescription.h"

#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LanguageController.h"

void UI_WinDescription::SetWinDescription(int stars) {
    LanguageController* language = LanguageController::instance();
    std::string label = language ? language->GetStringWithSpaces("WinPanel_Stars") : "";
    // Without a language controller the number stands alone.
    if (descriptionText) descriptionText->SetText(label + std::to_string(stars));
}

void UI_WinDescription::Reflect(TypeBuilder<UI_WinDescription>& b) {
    b.Field("descriptionText", &UI_WinDescription::descriptionText);
    b.Method("SetWinDescription", &UI_WinDescription::SetWinDescription);
}
