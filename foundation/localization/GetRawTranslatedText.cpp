/*
 * On waking, looks up the string id and writes the result to the Text beside it. It runs once, so
 * a later language change is not picked up here.
 */
#include "foundation/localization/GetRawTranslatedText.h"

#include "engine/data/Reflect.h"

#include "engine/ui/Text.h"
#include "foundation/localization/LanguageController.h"

void GetRawTranslatedText::Awake() {
    auto* localization = Object::FindObjectOfType<LanguageController>(true);
    // Without a localization object the label keeps its present text.
    if (!localization) return;
    if (Text* label = GetComponent<Text>()) {
        label->SetText(localization->GetString(sectionName));
    } else {
        Log::Error("[GetRawTranslatedText] '" + gameObject()->name() + "' has no Text for \"" +
                   sectionName + "\"");
    }
}

void GetRawTranslatedText::Reflect(TypeBuilder<GetRawTranslatedText>& t) {
    t.Field("sectionName", &GetRawTranslatedText::sectionName);
}
