/*
 * Enters the localization components in the type registry, each under its class name.
 * LanguageBoundSprite is no component but the element type of the list that LanguageBasedSprite
 * reflects, and it is registered alongside them.
 */
#include "foundation/localization/LocalizationTypes.h"

#include "engine/data/Reflect.h"

#include "foundation/localization/GetRawTranslatedText.h"
#include "foundation/localization/GetTranslatedText.h"
#include "foundation/localization/LanguageBasedSprite.h"
#include "foundation/localization/LanguageController.h"

void RegisterLocalizationTypes(TypeRegistry& registry) {
    registry.Register<LanguageController>("LanguageController");
    registry.Register<GetTranslatedText>("GetTranslatedText");
    registry.Register<GetRawTranslatedText>("GetRawTranslatedText");
    registry.Register<LanguageBoundSprite>("LanguageBoundSprite");
    registry.Register<LanguageBasedSprite>("LanguageBasedSprite");
}
